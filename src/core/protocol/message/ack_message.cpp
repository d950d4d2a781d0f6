/*
 * Answers an EQ mask check with this payload: the mask message's received code, then the result
 * byte.
 */
#include "core/protocol/message/ack_message.h"

#include "core/base/byte_writer.h"
#include "core/protocol/message/equalizer_mask_message.h"

Bytes AckMessage::buildPayload() const {
    ByteWriter writer;
    writer.u8(EqualizerMaskMessage::receivedCode).u8(_result);
    return writer.take();
}
