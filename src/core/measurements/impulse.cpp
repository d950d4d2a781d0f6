/*
 * Reads an impulse response from a file by choosing the parser. A name ending in ".wav" goes to
 * the WAV reader, with its time-zero sample, and anything else to the text-export reader. A parse
 * failure's message is prefixed with the path.
 */
#include "core/measurements/impulse.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "core/files/config.h"
#include "core/measurements/impulse_text.h"
#include "core/measurements/impulse_wav.h"

namespace {

// The extension is compared in any case; a path shorter than four characters is never WAV.
bool endsInWav(const std::string& path) {
    if (path.size() < 4) {
        return false;
    }
    std::string ending = path.substr(path.size() - 4);
    std::transform(ending.begin(), ending.end(), ending.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ending == ".wav";
}

}  // namespace

Impulse::Impulse(std::vector<double> samples, double interval, double startTime, double levelOffset)
    : _samples(std::move(samples)),
      _interval(interval),
      _startTime(startTime),
      _levelOffset(levelOffset) {}

// A WAV name counts whatever the bytes hold; otherwise the whole text is searched for the export's
// sample-interval line.
bool Impulse::isImpulse(const std::string& path, std::span<const std::uint8_t> bytes) {
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return endsInWav(path) || text.find("// Sample interval (seconds)") != std::string_view::npos;
}

std::optional<Impulse> Impulse::read(const std::string& path, std::size_t timeZero,
                                     std::string& error) {
    // On a read failure, `error` is left as Config::readFile set it, without the path prefix
    // fromFile adds.
    const auto bytes = Config::readFile(path, error);
    if (!bytes) {
        return std::nullopt;
    }
    return fromFile(path, *bytes, timeZero, error);
}

std::optional<Impulse> Impulse::fromFile(const std::string& path,
                                         std::span<const std::uint8_t> bytes, std::size_t timeZero,
                                         std::string& error) {
    // `timeZero` reaches only the WAV reader; the text export carries its own timing.
    auto impulse =
        endsInWav(path)
            ? ImpulseWav::parse(bytes, timeZero, error)
            : ImpulseText::parse(
                  std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                  error);
    if (!impulse) {
        error = path + ": " + error;
    }
    return impulse;
}
