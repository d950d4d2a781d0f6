/*
 * Reads the processor's identity frame into the store, then raises the authentication event as
 * accepted.
 */
#include "core/protocol/message/device_message.h"

#include "core/base/byte_reader.h"
#include "core/base/utf8.h"
#include "core/protocol/processor_events.h"
#include "core/store/data_center.h"

void DeviceMessage::receive() {
    const auto body = payload();
    ByteReader reader(body);
    const int version = reader.u8();
    // The two bytes after the version are skipped unread.
    reader.skip(2);
    // The model is a ten-byte field passed through utf8::withoutNul; the sixteen firmware bytes
    // are stored as read.
    auto model = utf8::withoutNul(reader.text(10));
    auto firmware = reader.text(16);

    DataCenter::protocolVersion = version;
    DataCenter::modelName = std::move(model);
    DataCenter::firmwareVersion = std::move(firmware);
    // Raised only after the store holds the new identity, so listeners already see it.
    ProcessorEvents::authentication().add(ProcessorEvents::Authentication::accepted);
}
