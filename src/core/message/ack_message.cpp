/*
 * Builds a two-byte acknowledgement: EqualizerMaskMessage's received code, then the stored result.
 */
#include "core/message/ack_message.h"

#include "core/byte_writer.h"
#include "core/message/equalizer_mask_message.h"

Bytes AckMessage::buildPayload() const {
    ByteWriter writer;
    writer.u8(EqualizerMaskMessage::receivedCode).u8(_result);
    return writer.take();
}
