#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <span>

#include "core/base/byte_reader.h"
#include "core/base/bytes.h"
#include "core/base/lifetime.h"
#include "link/virtual_processor_options.h"
#include "link/virtual_processor_state.h"

// A complete processor in software, the peer of the integration tests and of the demo. It takes
// the pieces the application writes, reassembles them into frames and applies them to its own
// six modes, and answers as a processor does: password request, identity, reserve-switch names,
// the parameter image, the surround/bass block, import acknowledgements and EQ band checks, all
// as indications of at most 20 bytes at its pace. Every wait goes through the Scheduler.
class VirtualProcessor {
public:
    using Indicate = std::function<void(const Bytes& piece)>;

    explicit VirtualProcessor(VirtualProcessorOptions options = {});

    // Indications are on: from now on answers go to `indicate`.
    void attach(Indicate indicate);
    // The link is gone: nothing more is sent, a half-written frame is forgotten.
    void detach();
    // One write without response of the application.
    void receive(std::span<const std::uint8_t> piece);
    // Called when a fault drops the link from the processor's side.
    void setDropHandler(std::function<void()> drop) { _drop = std::move(drop); }
    VirtualProcessorOptions::Faults& faults() { return _options.faults; }

    const VirtualProcessorOptions& options() const { return _options; }
    VirtualProcessorState& state() { return _state; }
    const VirtualProcessorState& state() const { return _state; }
    bool authenticated() const { return _authenticated; }
    // The application's answer to the last EQ band check (0 agrees), if one came.
    std::optional<int> lastBandCheckAnswer() const { return _lastBandCheckAnswer; }
    // How many import slices were applied and acknowledged in this run.
    int importedSlices() const { return _importedSlices; }

    // The parameter image as the processor sends it (payload, first byte 0).
    Bytes imagePayload() const;
    Bytes surroundBassPayload() const;

private:
    void _takeFrames();
    void _handleCommand(int code, ByteReader& payload);
    void _handleParameter(int code, ByteReader& payload);
    // `base` is the first code of the command `code` belongs to (the table's code).
    void _handleEqualizer(int code, int base, ByteReader& payload);
    // Each group answers whether the code was one of its own.
    bool _handleOutputValue(int code, int base, ByteReader& payload);
    bool _handleModeSetting(int code, ByteReader& payload);
    void _handleProcessorCommand(int code, ByteReader& payload);
    void _rename(ByteReader& payload);
    void _handleImport(std::span<const std::uint8_t> payload);
    void _applyPanoramic(int item, int value);
    void _greet();
    void _authenticate(std::uint32_t password);
    void _sendWelcome();
    void _setGain(int channel, int band, int gain);
    void _checkBands(int channel);

    void _send(const Bytes& frame);
    void _sendReply(int result);
    void _sendNext();
    void _scheduleNext(int delayMs);
    void _dropLink();

    VirtualProcessorOptions _options;
    VirtualProcessorState _state;
    Indicate _indicate;
    std::function<void()> _drop;
    Bytes _input;
    std::deque<Bytes> _pieces;
    bool _sending = false;
    bool _authenticated = false;
    std::optional<int> _lastBandCheckAnswer;
    int _importedSlices = 0;
    // Changes with every attach and detach, so that pieces scheduled for an old link stop.
    std::uint64_t _link = 0;
    Lifetime _lifetime;
};
