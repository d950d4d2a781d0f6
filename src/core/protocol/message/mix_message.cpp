/*
 * Builds one routing entry from the active mode: route kind, input, output, then level with the
 * polarity bit.
 */
#include "core/protocol/message/mix_message.h"

#include "core/base/byte_writer.h"
#include "core/store/data_center.h"

namespace {

constexpr int mixKind = 3;
constexpr int digitalKind = 2;
constexpr int digitalInputsBeforeMix = 2;

}  // namespace

Bytes MixMessage::buildPayload() const {
    const auto& mode = DataCenter::activeMode;
    const auto level = mode.routes(_kind, _input).at(static_cast<std::size_t>(_output));
    const auto inverted = mode.input(_kind, _input).phase == 1;
    const bool isMix = _kind == mixKind;
    ByteWriter writer;
    writer.u8(isMix ? digitalKind : _kind);
    // Mix slots go out as digital inputs shifted by two: mix slot 0 becomes digital kind 2, input
    // 2.
    writer.u8(isMix ? _input + digitalInputsBeforeMix : _input);
    writer.u8(_output).u8(level | (inverted ? 0x80 : 0));
    return writer.take();
}
