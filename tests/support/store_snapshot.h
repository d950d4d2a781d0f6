/*
 * Captures every listed store field through default member initialisers when it is constructed.
 * The defaulted equality then compares two captures field by field, so a test takes one before a
 * decode and compares it with one taken after.
 */
#pragma once

#include "core/store/data_center.h"

// Every store field an image or a preset may write, to show that a failed decode changed nothing.
struct StoreSnapshot {
    // The initialisers read DataCenter at construction, so a snapshot keeps the store as it stood
    // then, not as it changes later.
    ModeModel activeMode = DataCenter::activeMode;
    std::array<ModeModel, modeCount> modes = DataCenter::modes;
    int modeIndex = DataCenter::modeIndex;
    int savedModes = DataCenter::savedModes;
    std::array<int, 8> masks = DataCenter::masks;
    std::array<int, outputCount> eqValidNumbers = DataCenter::eqValidNumbers;
    int eqBandCount = DataCenter::eqBandCount;
    std::array<int, outputCount> mutes = DataCenter::mutes;
    std::array<int, outputCount> tests = DataCenter::tests;
    std::array<std::string, outputCount> inputNames = DataCenter::inputNames;
    std::array<std::string, outputCount> outputNames = DataCenter::outputNames;
    std::array<bool, 3> reserveFlags = DataCenter::reserveFlags;
    int source = DataCenter::source;
    bool bluetoothSlave = DataCenter::bluetoothSlave;
    int protocolVersion = DataCenter::protocolVersion;
    std::optional<LocalDateTime> activationTime = DataCenter::activationTime;
    bool routeEditable = DataCenter::routeEditable;
    bool eqLinkForced = DataCenter::eqLinkForced;
    bool surroundCapable = DataCenter::surroundCapable;
    bool bassCapable = DataCenter::bassCapable;

    // The defaulted == needs every member type, ModeModel and LocalDateTime included, to be
    // comparable.
    bool operator==(const StoreSnapshot&) const = default;
};
