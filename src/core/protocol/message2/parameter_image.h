#pragma once

#include <array>
#include <optional>
#include <span>

#include "core/base/local_date_time.h"
#include "core/protocol/field_codec.h"
#include "core/store/data_center.h"

// The processor's whole state as its parameter image carries it: capability flags, activation
// date, mutes, availability masks, EQ limits, the six modes, source, names, reserve switches and
// the mode it plays. What an image of protocol 1 does not carry keeps the store's value.
struct ParameterImage {
    int protocolVersion = DataCenter::protocolVersion;
    bool routeEditable = false;
    bool eqLinkForced = false;
    bool surroundCapable = false;
    bool bassCapable = false;
    std::optional<LocalDateTime> activationTime = DataCenter::activationTime;
    std::array<int, outputCount> mutes = DataCenter::mutes;
    std::array<int, outputCount> tests = DataCenter::tests;
    std::array<int, 8> masks = DataCenter::masks;
    int eqBandCount = DataCenter::eqBandCount;
    std::array<int, outputCount> eqValidNumbers = DataCenter::eqValidNumbers;
    std::array<ModeModel, modeCount> modes = DataCenter::modes;
    int source = 0;
    bool bluetoothSlave = false;
    int savedModes = 0;
    FieldCodec::Names inputNames;
    FieldCodec::Names outputNames;
    std::array<bool, 3> reserveFlags = DataCenter::reserveFlags;
    int modeToSelect = 0;

    // The processor sends its surround/bass block after the image when it has either effect.
    bool blockFollows() const { return surroundCapable || bassCapable; }

    // Decodes an image payload, its first byte the sub-code. Throws RangeError or FormatError
    // when the payload does not decode.
    static ParameterImage decode(std::span<const std::uint8_t> payload);
};
