// The cost of cutting a parameter image out of the indications it arrives in: the receive loop
// re-parses the buffer on every 20-byte arrival.
#include <benchmark/benchmark.h>

#include "core/base/console.h"
#include "core/protocol/message_center.h"

namespace {

Bytes imageFrame(std::size_t payloadSize) {
    Bytes payload(payloadSize, 0x5A);
    payload[0] = 0x00;
    const auto body = payloadSize + 1;
    Bytes frame{0xFA, static_cast<std::uint8_t>(body >> 8), static_cast<std::uint8_t>(body & 0xFF)};
    frame.push_back(checksum(frame));
    frame.insert(frame.end(), payload.begin(), payload.end());
    frame.push_back(checksum(payload));
    return frame;
}

void BM_ImageIn20BytePieces(benchmark::State& state) {
    Console::setSink([](const std::string&) {});
    const auto frame = imageFrame(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        for (std::size_t at = 0; at < frame.size(); at += 20) {
            const auto piece =
                std::span(frame).subspan(at, std::min<std::size_t>(20, frame.size() - at));
            MessageCenter::onReceive(piece);
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * frame.size()));
}

BENCHMARK(BM_ImageIn20BytePieces)->Arg(2000)->Arg(12000);

}  // namespace
