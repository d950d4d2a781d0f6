#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "core/base/bytes.h"
#include "core/protocol/message/command.h"
#include "core/protocol/message/parsed_frame.h"

// A protocol-1 frame: start byte (0xEE out, 0xEF in), code, payload length L, L payload bytes, and
// the checksum of the payload. A received message keeps its frame as `data`; one built for sending
// computes its payload from its own fields and the store at the moment it is built.
class Message {
public:
    static constexpr std::size_t minLength = 4;
    static constexpr std::uint8_t startOut = 0xEE;
    static constexpr std::uint8_t startIn = 0xEF;

    Message() = default;
    explicit Message(Bytes frame) : _data(std::move(frame)) {}
    virtual ~Message() = default;
    Message(const Message&) = delete;
    Message& operator=(const Message&) = delete;

    // The kind of message, as the console shows it.
    virtual std::string name() const = 0;
    virtual int code() const = 0;
    virtual int payloadLength() const;
    virtual Bytes payload() const;
    virtual std::size_t length() const { return static_cast<std::size_t>(payloadLength()) + 4; }
    Bytes data() const { return _data ? *_data : build(); }
    virtual Bytes build() const;
    // Applies a received message; most kinds have nothing to apply.
    virtual void receive() {}
    void send() const;

    bool isReceived() const { return _data.has_value(); }

    // True for a frame that begins like one of ours or the processor's.
    static bool checkStart(std::uint8_t byte);
    // True for an outgoing frame that carries a password (authentication, password change): such
    // frames never reach the console.
    static bool carriesPassword(std::span<const std::uint8_t> frame);
    // Whether the frame is the greeting or the password that opens a connection.
    static bool opensConnection(std::span<const std::uint8_t> frame);
    // Parses a frame of either protocol from the front of `bytes`.
    static ParsedFrame parseFrom(const Bytes& bytes);

protected:
    // The payload of a message built for sending.
    virtual Bytes buildPayload() const { return {}; }
    const Bytes& storedData() const { return *_data; }

private:
    static ParsedFrame _parseFrom(const Bytes& bytes);

    std::optional<Bytes> _data;
};
