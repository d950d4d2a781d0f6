#pragma once

#include <nlohmann/json.hpp>

// The store as JSON, under the store's own field names with the stored integers, so that a
// tuning can be diffed and kept under version control.
class StoreJson {
public:
    StoreJson() = delete;

    using Json = nlohmann::ordered_json;

    // What a preset file holds: "version", the six "modes", "source", "bluetoothSlave",
    // "savedModes", "inputNames", "outputNames".
    static Json preset(int version);
    // Everything a parameter image sets: the preset keys and the connection facts, masks,
    // limits, switches and the active mode.
    static Json image();
    static Json mode(const struct ModeModel& mode);

    // Puts a document of the preset schema into the store ("version" is ignored, missing keys
    // keep their values). Throws JsonError naming the first key that is unknown, of the wrong
    // type, or holds a value a preset file cannot carry; the store is then unchanged.
    static void applyPreset(const Json& document);
};
