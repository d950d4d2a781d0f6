#include "core/protocol/message2/message_v2.h"

#include <algorithm>

#include "core/base/byte_writer.h"
#include "core/base/console.h"
#include "core/protocol/message/received_message.h"

namespace {

int parseBodyLength(const Bytes& bytes) {
    return bytes[1] * 256 + bytes[2];
}

// Where the next frame may begin after a header that failed its checksum.
std::size_t nextStart(const Bytes& bytes) {
    const auto found = std::find_if(bytes.begin() + 1, bytes.end(), Message::checkStart);
    return static_cast<std::size_t>(found - bytes.begin());
}

}  // namespace

int MessageV2::code() const {
    const auto body = payload();
    return body.empty() ? -1 : body[0];
}

Bytes MessageV2::payload() const {
    if (!isReceived()) {
        return buildPayload();
    }
    const auto& frame = storedData();
    const auto end = static_cast<std::ptrdiff_t>(bodyLength()) + 3;
    return Bytes(frame.begin() + headerLength, frame.begin() + end);
}

int MessageV2::bodyLength() const {
    return parseBodyLength(data());
}

Bytes MessageV2::build() const {
    const auto body = payload();
    const auto length = static_cast<std::int64_t>(body.size()) + 1;
    ByteWriter writer;
    writer.u8(start).u8(length >> 8).u8(length & 0xFF);
    writer.u8(checksum(writer.data())).bytes(body).u8(checksum(body));
    return writer.take();
}

ParsedFrame MessageV2::parseFrom(const Bytes& bytes) {
    if (bytes.size() < Message::minLength) {
        Console::line("v2: data.length < Message.minLength");
        return {};
    }
    if (checksum(std::span(bytes).first(3)) != bytes[3]) {
        Console::line("v2: head checksum !=");
        // The length cannot be trusted, so skip to the next byte that may start a frame.
        return {nullptr, nextStart(bytes)};
    }
    handleInitProgress(bytes);
    const auto frameLength = static_cast<std::size_t>(parseBodyLength(bytes)) + headerLength;
    if (bytes.size() < frameLength) {
        Console::line("v2: length <");
        return {};
    }
    if (frameLength < headerLength + 2) {
        // A body too short to hold a sub-code: nothing to dispatch.
        return {nullptr, frameLength};
    }
    const auto payloadBytes =
        std::span(bytes).subspan(headerLength, frameLength - headerLength - 1);
    const auto computed = checksum(payloadBytes);
    const auto received = bytes[frameLength - 1];
    if (computed != received) {
        Console::line("v2: payload checksum  != ");
        Console::line(std::to_string(computed) + " != " + std::to_string(received));
        return {nullptr, frameLength};
    }
    return {ReceivedMessage::from(
                Bytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(frameLength))),
            frameLength};
}

void MessageV2::handleInitProgress(const Bytes& bytes) {
    if (bytes.size() < 5 || bytes[4] != 0) {
        return;
    }
    const auto total = parseBodyLength(bytes) + static_cast<int>(headerLength);
    // Bytes of a following frame that arrived together with the image's end are not image bytes;
    // counting them would keep the download from ever completing.
    const auto received = std::min(static_cast<int>(bytes.size()), total);
    imageProgress().add({total, received});
}

EventStream<MessageV2::ImageProgress>& MessageV2::imageProgress() {
    static EventStream<ImageProgress> stream;
    return stream;
}
