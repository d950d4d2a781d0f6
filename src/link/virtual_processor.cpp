/*
 * Emulates a processor on the far side of the BLE link. receive appends written bytes to _input,
 * and _takeFrames cuts out complete command or image frames and dispatches them. Answers go
 * through _send, which splits them into 20-byte pieces and paces them out through Scheduler to the
 * attached indicate callback. Until a greeting or an authentication succeeds, only those two
 * commands are handled; after that, parameter frames change the current mode of _state or values
 * of the whole processor. attach and detach both bump _link and clear the buffers, so pieces
 * scheduled for an earlier link are discarded.
 */
#include "link/virtual_processor.h"

#include <algorithm>
#include <utility>

#include "core/base/byte_writer.h"
#include "core/base/scheduler.h"
#include "core/base/utf8.h"
#include "core/protocol/field_codec.h"
#include "core/protocol/message/command.h"
#include "core/protocol/message2/image_mode_block.h"
#include "core/protocol/message2/surround_bass_block.h"
#include "core/store/mode_model.h"

namespace {

constexpr std::uint8_t commandStart = 0xEE;
constexpr std::uint8_t answerStart = 0xEF;
constexpr std::uint8_t imageStart = 0xFA;
constexpr std::size_t pieceSize = 20;
constexpr int quarterDb = 25;

// The codes of the commands the processor takes, as the application sends them.
using C = Command;
enum Answer { deviceInfo = 0x09, reply = 0xF6, bandCheck = 0xF9, reserveNames = 0xFE };
enum SubCode { imageSubCode = 0, ackSubCode = 1, importSubCode = 2, surroundBassSubCode = 3 };

// Layout: start byte, code, a one-byte payload length, the payload, then a checksum over the
// payload alone.
Bytes answerFrame(int code, const Bytes& payload) {
    ByteWriter writer;
    writer.u8(answerStart).u8(code).u8(static_cast<std::int64_t>(payload.size())).bytes(payload);
    writer.u8(checksum(payload));
    return writer.take();
}

// Layout: start byte, a 16-bit body length counting the payload plus its trailing checksum, a
// checksum of those first three bytes, the payload, and the payload checksum; the one-byte ack
// payload gives body 2 and a 6-byte frame.
Bytes imageFrame(const Bytes& payload) {
    const auto body = static_cast<std::int64_t>(payload.size()) + 1;
    ByteWriter writer;
    writer.u8(imageStart).u16(body);
    writer.u8(checksum(writer.data())).bytes(payload).u8(checksum(payload));
    return writer.take();
}

// The length of the complete frame at the front of `input`: 0 while it is incomplete, -1 when the
// front byte cannot start a frame or the frame is damaged (one byte is then dropped).
long frameLength(const Bytes& input) {
    // A command frame is payload plus 4 bytes (start, code, length, checksum): a length byte of 5
    // gives 9 bytes with the checksum at index 8. The caller never passes empty input.
    if (input[0] == commandStart) {
        if (input.size() < 4) {
            return 0;
        }
        const std::size_t length = input[2] + 4U;
        if (input.size() < length) {
            return 0;
        }
        const auto payload = std::span(input).subspan(3, input[2]);
        return checksum(payload) == input[length - 1] ? static_cast<long>(length) : -1;
    }
    if (input[0] == imageStart) {
        if (input.size() < 4) {
            return 0;
        }
        // The header checksum is checked before the length is trusted, so a damaged length cannot
        // keep the parser waiting for bytes that never come.
        if (checksum(std::span(input).first(3)) != input[3]) {
            return -1;
        }
        // The length counts the 4 header bytes plus a body that ends in the checksum, so the
        // payload is length - 5 bytes, and length >= 6 demands at least one payload byte.
        const std::size_t length = input[1] * 256U + input[2] + 4U;
        if (input.size() < length) {
            return 0;
        }
        const auto payload = std::span(input).subspan(4, length - 5);
        return length >= 6 && checksum(payload) == input[length - 1] ? static_cast<long>(length)
                                                                     : -1;
    }
    // Any other front byte is discarded one at a time until a start byte lines up again.
    return -1;
}

int channelLimit(const VirtualProcessorOptions& options, int channel) {
    // Two channels share one limit: channels 0 and 1 use bandLimits[0], channels 2 and 3 use
    // bandLimits[1].
    return options.bandLimits[static_cast<std::size_t>(channel / 2)];
}

}  // namespace

VirtualProcessor::VirtualProcessor(VirtualProcessorOptions options)
    : _options(std::move(options)), _state(VirtualProcessorState::carInstallation()) {
    // The password from the options replaces the one in the factory state.
    _state.password = _options.password;
}

void VirtualProcessor::attach(Indicate indicate) {
    // The new _link number makes pacing tasks of the previous link do nothing, and the new link
    // must greet or authenticate again.
    ++_link;
    _indicate = std::move(indicate);
    _input.clear();
    _pieces.clear();
    _sending = false;
    _authenticated = false;
}

void VirtualProcessor::detach() {
    ++_link;
    _indicate = {};
    _input.clear();
    _pieces.clear();
    _sending = false;
    _authenticated = false;
}

void VirtualProcessor::receive(std::span<const std::uint8_t> piece) {
    // dropAfterReceived counts received bytes down. With 10 left, a 6-byte piece passes and leaves
    // 4; the next 6-byte piece is cut to 4, the count reaches 0 and the link drops, so the fault
    // fires once.
    auto& left = _options.faults.dropAfterReceived;
    const bool drops = left > 0 && piece.size() >= left;
    if (drops) {
        piece = piece.first(left);
    }
    if (left > 0) {
        left -= piece.size();
    }
    _input.insert(_input.end(), piece.begin(), piece.end());
    // Frames completed by the truncated bytes are still handled before the drop.
    _takeFrames();
    if (drops) {
        _dropLink();
    }
}

void VirtualProcessor::_dropLink() {
    if (_drop) {
        _drop();
    }
}

void VirtualProcessor::_takeFrames() {
    while (!_input.empty()) {
        const auto length = frameLength(_input);
        if (length == 0) {
            return;
        }
        // A damaged or unknown front drops a single byte and the scan starts again.
        if (length < 0) {
            _input.erase(_input.begin());
            continue;
        }
        // The frame is copied before the erase, since the erase invalidates the range it was taken
        // from.
        const Bytes frame(_input.begin(), _input.begin() + length);
        _input.erase(_input.begin(), _input.begin() + length);
        try {
            if (frame[0] == imageStart) {
                // An image payload sits between the 4-byte header and the final checksum, a
                // command payload between the 3 header bytes and the checksum.
                _handleImport(std::span(frame).subspan(4, frame.size() - 5));
            } else {
                ByteReader payload(
                    std::span<const std::uint8_t>(frame).subspan(3, frame.size() - 4));
                _handleCommand(frame[1], payload);
            }
        } catch (const std::exception&) {
            // A frame that does not decode is ignored, as a processor would.
        }
    }
}

void VirtualProcessor::_handleCommand(int code, ByteReader& payload) {
    // Greeting and authenticate are the only commands accepted before authentication; everything
    // else is silently dropped until then.
    if (code == C::greeting) {
        _greet();
        return;
    }
    if (code == C::authenticate) {
        // The first payload byte is skipped; the typed password is the 32-bit value after it.
        payload.u8();
        _authenticate(payload.u32());
        return;
    }
    if (!_authenticated) {
        return;
    }
    _handleParameter(code, payload);
}

// A parameter frame goes to the group its code belongs to: the equalizer, the values kept per
// output, the settings of the mode, or the processor itself.
void VirtualProcessor::_handleParameter(int code, ByteReader& payload) {
    // For codes that exist once per channel or output, code - base is the index. An unknown code
    // gives base -1, matches no group and reaches _handleProcessorCommand.
    const auto* command = Command::of(code);
    const int base = command != nullptr ? command->code : -1;
    const bool equalizer = base == C::channelGains || base == C::channelQValues ||
                           base == C::channelFrequencies || base == C::gain || base == C::qValue ||
                           base == C::frequency;
    if (equalizer) {
        _handleEqualizer(code, base, payload);
        return;
    }
    if (_handleOutputValue(code, base, payload) || _handleModeSetting(code, payload)) {
        return;
    }
    _handleProcessorCommand(code, payload);
}

// Volume, delay and polarity: one code per output.
bool VirtualProcessor::_handleOutputValue(int code, int base, ByteReader& payload) {
    auto& mode = _state.currentMode();
    // With the volume base code plus 2, output(base) is 2, so output 2 changes.
    const auto output = [code](int first) { return static_cast<std::size_t>(code - first); };
    if (base == C::volume) {
        // The stored volume is the wire value times quarterDb: -4 is stored as -100.
        mode.volumes[output(base)] = payload.i8() * quarterDb;
    } else if (base == C::delay) {
        mode.delays[output(base)] = payload.u16();
    } else if (base == C::phase) {
        mode.phases[output(base)] = payload.u8();
    } else {
        return false;
    }
    return true;
}

// What the active mode holds besides the equalizer and the per-output values.
bool VirtualProcessor::_handleModeSetting(int code, ByteReader& payload) {
    auto& mode = _state.currentMode();
    switch (code) {
        case C::masterVolume:
            mode.masterVolume = payload.i8();
            return true;
        case C::mix: {
            const int wireKind = payload.u8();
            const int wireInput = payload.u8();
            const int output = payload.u8();
            const int level = payload.u8();
            // Wire kind 2 with input 2 or above addresses a mix slot, stored as kind 3: kind 2
            // input 3 becomes kind 3 row 1. The level byte carries the route level in its low 7
            // bits and the phase in its top bit, so 0x85 gives level 5 and phase 1.
            const bool mixSlot = wireKind == 2 && wireInput >= 2;
            const int kind = mixSlot ? 3 : wireKind;
            const int row = mixSlot ? wireInput - 2 : wireInput;
            mode.routes(kind, row).at(static_cast<std::size_t>(output)) = level & 0x7F;
            mode.input(kind, row).phase = level >> 7;
            return true;
        }
        case C::mixMask:
            for (auto& slotSource : mode.mixMap) {
                // Each mix slot reads an input index below highLevelInputCount, or none.
                slotSource = FieldCodec::readIndexOrNone(payload, highLevelInputCount);
            }
            return true;
        case C::noise:
            FieldCodec::readNoises(payload, mode.noises);
            return true;
        case C::crossOver: {
            // The first byte selects the crossover before the record is read; an index out of
            // range throws, and the frame is then ignored.
            FieldCodec::readRecord(payload, mode.crossOvers.at(payload.u8()), crossOverFields);
            return true;
        }
        case C::panoramic: {
            const int item = payload.u8();
            // Item 0 is a request for the surround and bass image; other items store the 16-bit
            // value.
            _applyPanoramic(item, payload.i16());
            return true;
        }
        case C::frequencyMix:
            for (auto& value : mode.frequencyMix) {
                value = payload.i8();
            }
            return true;
        default:
            return false;
    }
}

// The processor's own state: its modes, source, mutes, switches, names, password and reset.
void VirtualProcessor::_handleProcessorCommand(int code, ByteReader& payload) {
    // Codes from reserve1 to reserve3 set reserveFlags 0 to 2; a value of 1 turns a flag on, any
    // other value off.
    if (code >= C::reserve1 && code <= C::reserve3) {
        _state.reserveFlags[static_cast<std::size_t>(code - C::reserve1)] = payload.u8() == 1;
        return;
    }
    switch (code) {
        case C::effect: {
            const int slot = payload.u8();
            // A slot of modeCount or above is ignored without an error.
            if (slot < modeCount) {
                _state.current = slot;
            }
            break;
        }
        case C::save: {
            const int slot = payload.u8();
            if (slot < modeCount) {
                _state.modes[static_cast<std::size_t>(slot)] = _state.currentMode();
                // Saving copies the current mode into the slot and sets that slot's bit in
                // savedModes.
                _state.savedModes |= 1 << slot;
            }
            break;
        }
        case C::mute: {
            const int channel = payload.u8();
            // An out-of-range channel throws in at(), so the whole frame is ignored.
            _state.mutes.at(static_cast<std::size_t>(channel)) = payload.u8();
            break;
        }
        case C::source:
            _state.source = payload.u8();
            break;
        case C::reset:
            // After a reset the whole image is sent again, so the application sees the factory
            // state.
            _state.resetToFactory();
            _send(imageFrame(imagePayload()));
            break;
        case C::password:
            _state.password = payload.u32();
            break;
        case C::rename:
            _rename(payload);
            break;
        case C::bluetoothSlave:
            _state.bluetoothSlave = payload.u8() != 0;
            break;
        case C::ack:
            // The first ack byte names the answer being acknowledged; only acks of a band check
            // keep their second byte.
            if (payload.u8() == bandCheck) {
                _lastBandCheckAnswer = payload.u8();
            }
            break;
        default:
            break;
    }
}

void VirtualProcessor::_rename(ByteReader& payload) {
    const int kind = payload.u8();
    const int channel = payload.u8();
    const auto raw = payload.text(FieldCodec::nameSize);
    // A name is only taken when it is valid UTF-8 and the channel is below outputCount; kind 0
    // names an input, any other kind an output.
    if (utf8::isValid(raw) && channel < outputCount) {
        auto& names = kind == 0 ? _state.inputNames : _state.outputNames;
        names[static_cast<std::size_t>(channel)] = utf8::withoutNul(raw);
    }
}

void VirtualProcessor::_handleEqualizer(int code, int base, ByteReader& payload) {
    auto& mode = _state.currentMode();
    // Single-band commands carry channel and band; channel-wide commands take the channel from
    // code - base and carry one value per band followed by a band mask.
    if (code == C::gain || code == C::qValue || code == C::frequency) {
        const int channel = payload.u8();
        const int band = payload.u8();
        // at() throws on a bad channel or band before anything has changed.
        auto& b = mode.equalizers.at(static_cast<std::size_t>(channel))
                      .at(static_cast<std::size_t>(band));
        if (code == C::gain) {
            // A gain goes through _setGain for the enable rule, and each gain change is answered
            // with a band check.
            _setGain(channel, band, payload.i16());
            _checkBands(channel);
        } else if (code == C::qValue) {
            b.q = payload.u8();
        } else {
            b.frequency = payload.u16();
        }
        return;
    }
    const int channel = code - base;
    auto& bands = mode.equalizers.at(static_cast<std::size_t>(channel));
    for (auto& b : bands) {
        if (base == C::channelGains) {
            b.gain = payload.i16();
        } else if (base == C::channelQValues) {
            b.q = payload.u8();
        } else {
            b.frequency = payload.u16();
        }
    }
    // The mask is read after the values and sets which bands are enabled.
    FieldCodec::readBandMask(payload, bands);
    if (base == C::channelGains) {
        _checkBands(channel);
    }
}

// A processor switches a band on with a non-zero gain while the channel has room, and off at 0.
void VirtualProcessor::_setGain(int channel, int band, int value) {
    auto& bands = _state.currentMode().equalizers.at(static_cast<std::size_t>(channel));
    auto& b = bands.at(static_cast<std::size_t>(band));
    b.gain = value;
    if (value == 0) {
        b.enabled = 0;
        return;
    }
    // An already enabled band counts itself: with a limit of 5 and 5 bands enabled, a non-zero
    // gain leaves an enabled band on and a disabled one off.
    const auto active = std::count_if(bands.begin(), bands.end(),
                                      [](const EqualizerModel& m) { return m.enabled == 1; });
    if (active < channelLimit(_options, channel)) {
        b.enabled = 1;
    }
}

void VirtualProcessor::_checkBands(int channel) {
    const auto& bands = _state.currentMode().equalizers.at(static_cast<std::size_t>(channel));
    ByteWriter payload;
    // A band check answer carries the channel and the channel's current band mask.
    payload.u8(channel);
    FieldCodec::writeBandMask(payload, bands);
    _send(answerFrame(bandCheck, payload.data()));
}

void VirtualProcessor::_applyPanoramic(int item, int value) {
    if (item == 0) {
        const int capable =
            VirtualProcessorOptions::surroundCapable | VirtualProcessorOptions::bassCapable;
        // Without either capability flag in the options, item 0 sends nothing.
        if ((_options.flags & capable) != 0) {
            _send(imageFrame(surroundBassPayload()));
        }
    } else if (auto* setting = _state.currentMode().panoramic.item(item)) {
        *setting = value;
    }
}

void VirtualProcessor::_handleImport(std::span<const std::uint8_t> payload) {
    ByteReader reader(payload);
    // Image frames other than imports are ignored.
    if (reader.u8() != importSubCode) {
        return;
    }
    // The slice byte is peeked from the payload, not read from the reader, so the reader still
    // stands on it: ImageModeBlock::read starts there, and the other branch skips it with
    // reader.u8().
    const int slice = payload.size() > 1 ? payload[1] : -1;
    if (slice >= 0 && slice < modeCount) {
        // The read works on a copy, and the other branch reads into locals first, so a frame that
        // throws halfway leaves _state unchanged.
        ModeModel mode = _state.modes[static_cast<std::size_t>(slice)];
        ImageModeBlock::read(reader, mode, _options.protocolVersion);
        if (_options.protocolVersion > 2) {
            mode.panoramic = SurroundBassBlock::read(reader);
        }
        _state.modes[static_cast<std::size_t>(slice)] = mode;
    } else {
        reader.u8();
        const int newSource = reader.u8();
        const bool slave = reader.u8() != 0;
        const int saved = reader.u8();
        auto inputs = FieldCodec::readNames(reader);
        auto outputs = FieldCodec::readNames(reader);
        _state.source = newSource;
        _state.bluetoothSlave = slave;
        _state.savedModes = saved;
        _state.inputNames = std::move(inputs);
        _state.outputNames = std::move(outputs);
    }
    // Each imported slice is counted and acknowledged with its own image ack.
    ++_importedSlices;
    _send(imageFrame({ackSubCode}));
}

void VirtualProcessor::_greet() {
    // With a password set, the greeting is answered with result 1 and no welcome, so the
    // application must authenticate.
    if (_state.password) {
        _sendReply(1);
        return;
    }
    _sendReply(0);
    _sendWelcome();
}

void VirtualProcessor::_authenticate(std::uint32_t typed) {
    // Without a password any typed value is accepted; a wrong one gets result 2 and leaves the
    // link unauthenticated.
    if (_state.password && typed != *_state.password) {
        _sendReply(2);
        return;
    }
    _sendReply(0);
    _sendWelcome();
}

void VirtualProcessor::_sendWelcome() {
    _authenticated = true;
    ByteWriter identity;
    // Identity layout: protocol version, two zero bytes, the model padded to 10 bytes, the
    // firmware padded to 16, then 35 zero bytes.
    identity.u8(_options.protocolVersion).u8(0).u8(0);
    identity.paddedText(_options.model, 10).paddedText(_options.firmware, 16);
    identity.bytes(Bytes(35, 0));
    _send(answerFrame(deviceInfo, identity.data()));
    ByteWriter names;
    for (const auto& name : _options.reserveNames) {
        names.paddedText(name, 20);
    }
    _send(answerFrame(reserveNames, names.data()));
    // The answers queue in this order: identity, reserve names, the full image.
    _send(imageFrame(imagePayload()));
}

void VirtualProcessor::_sendReply(int result) {
    // A reply payload is three bytes: the result, then two zeros.
    _send(answerFrame(reply, {static_cast<std::uint8_t>(result), 0, 0}));
}

Bytes VirtualProcessor::imagePayload() const {
    const int version = _options.protocolVersion;
    const auto& a = _options.activation;
    ByteWriter writer;
    writer.u8(imageSubCode).u8(version).u16(_options.flags).u16(0);
    writer.u16(a.year).u8(a.month).u8(a.day).u8(a.hour).u8(a.minute).u8(a.second);
    writer.bytes(Bytes(8, 0));
    for (const auto muted : _state.mutes) {
        writer.u8(muted);
    }
    // Version 1 writes 16 zero bytes where the masks stand and leaves out the reserve flag byte
    // further down.
    if (version == 1) {
        writer.bytes(Bytes(16, 0));
    } else {
        for (const auto mask : _options.masks) {
            writer.u16(mask);
        }
    }
    writer.u8(_options.eqBandCount);
    for (const auto limit : _options.bandLimits) {
        writer.u8(limit);
    }
    for (int slot = 0; slot < modeCount; ++slot) {
        ImageModeBlock::write(writer, _state.modes[static_cast<std::size_t>(slot)], slot, version);
    }
    writer.u8(_state.source).u8(_state.bluetoothSlave ? 1 : 0).u8(_state.savedModes);
    FieldCodec::writeNames(writer, _state.inputNames);
    FieldCodec::writeNames(writer, _state.outputNames);
    if (version != 1) {
        int bits = 0;
        for (std::size_t i = 0; i < _state.reserveFlags.size(); ++i) {
            // Reserve flag i becomes bit i of one byte.
            bits |= (_state.reserveFlags[i] ? 1 : 0) << i;
        }
        writer.u8(bits);
    }
    // With the damagedImage fault a fixed 7 replaces the current mode index.
    writer.u8(_options.faults.damagedImage ? 7 : _state.current);
    return writer.take();
}

Bytes VirtualProcessor::surroundBassPayload() const {
    ByteWriter writer;
    writer.u8(surroundBassSubCode);
    // One surround and bass block is written per mode, in slot order.
    for (const auto& mode : _state.modes) {
        SurroundBassBlock::write(writer, mode.panoramic);
    }
    return writer.take();
}

void VirtualProcessor::_send(const Bytes& frame) {
    // While detached, frames are discarded instead of queued.
    if (!_indicate) {
        return;
    }
    // A 45-byte frame becomes pieces of 20, 20 and 5 bytes.
    for (std::size_t at = 0; at < frame.size(); at += pieceSize) {
        const auto end = std::min(frame.size(), at + pieceSize);
        _pieces.emplace_back(frame.begin() + static_cast<std::ptrdiff_t>(at),
                             frame.begin() + static_cast<std::ptrdiff_t>(end));
    }
    // Only one pacing chain runs: its first piece waits paceMs plus lateMs, each later piece
    // paceMs.
    if (!_sending) {
        _sending = true;
        _scheduleNext(_options.paceMs + _options.faults.lateMs);
    }
}

void VirtualProcessor::_sendNext() {
    // The chain ends once the queue is empty or the link is detached, and the next _send starts a
    // new one.
    if (_pieces.empty() || !_indicate) {
        _sending = false;
        return;
    }
    auto piece = std::move(_pieces.front());
    _pieces.pop_front();
    auto& left = _options.faults.dropAfterSent;
    // The piece that reaches dropAfterSent is cut to the bytes left, sent, the count is set to 0
    // and the link drops without another piece being scheduled.
    if (left > 0 && piece.size() >= left) {
        piece.resize(std::exchange(left, 0));
        _indicate(piece);
        _dropLink();
        return;
    }
    if (left > 0) {
        left -= piece.size();
    }
    _indicate(piece);
    _scheduleNext(_options.paceMs);
}

void VirtualProcessor::_scheduleNext(int delayMs) {
    // The captured link number lets a task scheduled before an attach or detach see a newer _link
    // and do nothing.
    const auto link = _link;
    Scheduler::after(delayMs, [this, alive = _lifetime.token(), link] {
        if (!alive.expired() && link == _link) {
            _sendNext();
        }
    });
}
