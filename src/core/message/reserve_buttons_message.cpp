/*
 * Reads three reserve-button names of 20 bytes each and stores them together with NUL bytes
 * removed.
 */
#include "core/message/reserve_buttons_message.h"

#include <array>

#include "core/byte_reader.h"
#include "core/console.h"
#include "core/data_center/data_center.h"
#include "core/format_error.h"
#include "core/utf8.h"

void ReserveButtonsMessage::receive() {
    const auto body = payload();
    ByteReader reader(body);
    std::array<std::string, 3> names;
    for (auto& name : names) {
        const auto raw = reader.text(20);
        if (!utf8::isValid(raw)) {
            throw FormatError("reserve switch name is not UTF-8");
        }
        name = utf8::withoutNul(raw);
    }
    DataCenter::reserveButtons = names;
    Console::line("预留按钮名称: " + names[0] + ", " + names[1] + ", " + names[2]);
}
