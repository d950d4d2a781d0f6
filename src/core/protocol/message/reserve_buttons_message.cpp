/*
 * Decodes the three 20-byte reserve switch captions and stores them in the data center.
 */
#include "core/protocol/message/reserve_buttons_message.h"

#include <array>

#include "core/base/byte_reader.h"
#include "core/base/console.h"
#include "core/base/format_error.h"
#include "core/base/utf8.h"
#include "core/store/data_center.h"

void ReserveButtonsMessage::receive() {
    const auto body = payload();
    ByteReader reader(body);
    std::array<std::string, 3> names;
    for (auto& name : names) {
        const auto raw = reader.text(20);
        // One invalid caption throws before the store is touched, so all three captions are
        // replaced together or not at all.
        if (!utf8::isValid(raw)) {
            throw FormatError("reserve switch name is not UTF-8");
        }
        name = utf8::withoutNul(raw);
    }
    DataCenter::reserveButtons = names;
    Console::line("预留按钮名称: " + names[0] + ", " + names[1] + ", " + names[2]);
}
