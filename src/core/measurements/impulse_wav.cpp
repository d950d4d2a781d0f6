/*
 * Reads an impulse response out of WAV bytes held in memory. A Source gives libsndfile a cursor
 * over the span through its virtual I/O callbacks, and parse opens the bytes read-only. It then
 * checks, in turn, the container, the channel count, the sample encoding, the rate and the frame
 * count before reading every frame as doubles. Each rejection fills `error` and returns none, and
 * the unique_ptr closes the handle on every path. The samples are placed in time so that the
 * sample the caller names as time zero falls at zero.
 */
#include "core/measurements/impulse_wav.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// The bytes as a file libsndfile reads through its virtual input.
struct Source {
    std::span<const std::uint8_t> bytes;
    // The read position, which seekTo and readInto keep between 0 and the size of the bytes.
    sf_count_t at = 0;
};

sf_count_t lengthOf(void* user) {
    return static_cast<sf_count_t>(static_cast<Source*>(user)->bytes.size());
}

sf_count_t seekTo(sf_count_t offset, int whence, void* user) {
    auto* source = static_cast<Source*>(user);
    const auto size = static_cast<sf_count_t>(source->bytes.size());
    // SEEK_SET and any other whence count from the start; a target before the start or past the
    // end is clamped, so seeking by -5 from 0 leaves the cursor at 0.
    const sf_count_t base = whence == SEEK_CUR ? source->at : whence == SEEK_END ? size : 0;
    source->at = std::clamp<sf_count_t>(base + offset, 0, size);
    return source->at;
}

sf_count_t readInto(void* destination, sf_count_t count, void* user) {
    auto* source = static_cast<Source*>(user);
    const auto size = static_cast<sf_count_t>(source->bytes.size());
    // At most what remains after the cursor is copied: with 10 bytes, the cursor at 8 and 4 asked
    // for, 2 are copied and 2 returned.
    const auto taken = std::clamp<sf_count_t>(count, 0, size - source->at);
    std::memcpy(destination, source->bytes.data() + source->at, static_cast<std::size_t>(taken));
    source->at += taken;
    return taken;
}

// The file is opened with SFM_READ, so every write reports 0 bytes.
sf_count_t refuseWrite(const void*, sf_count_t, void*) {
    return 0;
}

sf_count_t positionOf(void* user) {
    return static_cast<Source*>(user)->at;
}

struct Closer {
    void operator()(SNDFILE* file) const { sf_close(file); }
};

bool isWav(int format) {
    return (format & SF_FORMAT_TYPEMASK) == SF_FORMAT_WAV ||
           (format & SF_FORMAT_TYPEMASK) == SF_FORMAT_WAVEX;
}

bool isSampleFormatTaken(int format) {
    const int subtype = format & SF_FORMAT_SUBMASK;
    return subtype == SF_FORMAT_PCM_16 || subtype == SF_FORMAT_PCM_24 ||
           subtype == SF_FORMAT_PCM_32 || subtype == SF_FORMAT_FLOAT;
}

}  // namespace

std::optional<Impulse> ImpulseWav::parse(std::span<const std::uint8_t> bytes, std::size_t timeZero,
                                         std::string& error) {
    Source source{bytes};
    SF_VIRTUAL_IO io{lengthOf, seekTo, readInto, refuseWrite, positionOf};
    SF_INFO info{};
    const std::unique_ptr<SNDFILE, Closer> file(sf_open_virtual(&io, SFM_READ, &info, &source));
    if (!file) {
        error = std::string("not a WAV file libsndfile reads: ") + sf_strerror(nullptr);
        return std::nullopt;
    }
    if (!isWav(info.format)) {
        error = "not a WAV file";
        return std::nullopt;
    }
    if (info.channels != 1) {
        error = "a WAV file of " + std::to_string(info.channels) +
                " channels: an impulse response has one";
        return std::nullopt;
    }
    if (!isSampleFormatTaken(info.format)) {
        error = "the samples are neither 16, 24 or 32-bit integers nor 32-bit floats";
        return std::nullopt;
    }
    const double interval = 1.0 / info.samplerate;
    if (info.samplerate <= 0 || interval < Impulse::minInterval ||
        interval > Impulse::maxInterval) {
        error =
            "a sample rate of " + std::to_string(info.samplerate) + " Hz, outside 100 Hz to 1 MHz";
        return std::nullopt;
    }
    if (info.frames <= 0 || static_cast<std::uint64_t>(info.frames) > Impulse::maxSamples) {
        error = "a WAV file of " + std::to_string(info.frames) + " samples: expected 1 to " +
                std::to_string(Impulse::maxSamples);
        return std::nullopt;
    }
    std::vector<double> samples(static_cast<std::size_t>(info.frames));
    const auto read = sf_readf_double(file.get(), samples.data(), info.frames);
    // libsndfile may deliver fewer frames than the header counts, so the samples are cut to what
    // was read, and a negative count leaves none.
    samples.resize(static_cast<std::size_t>(std::max<sf_count_t>(read, 0)));
    if (samples.empty()) {
        error = "the WAV file holds no sample";
        return std::nullopt;
    }
    if (!std::all_of(samples.begin(), samples.end(), [](double s) { return std::isfinite(s); })) {
        error = "a sample of the WAV file is not a number";
        return std::nullopt;
    }
    if (timeZero >= samples.size()) {
        error = "time zero at sample " + std::to_string(timeZero) + ", beyond the file's " +
                std::to_string(samples.size()) + " samples";
        return std::nullopt;
    }
    // The start time puts sample `timeZero` at zero, with no level offset: at 48 kHz with time
    // zero at sample 480, the first sample lies at -0.01 s.
    return Impulse(std::move(samples), interval, -static_cast<double>(timeZero) * interval, 0.0);
}
