/*
 * Converts between the DataCenter store and JSON: preset and image write the store out, and
 * applyPreset reads a preset document back in. Records described by field tables (a name, a member
 * pointer and a width) are written and read generically, so a field added to a table appears in
 * both directions. The field's width picks the integer Range accepted on reading. applyPreset
 * fills copies of the store's preset parts and assigns them only after the whole document has
 * passed, so a JsonError leaves the store as it was.
 */
#include "cli/store_json.h"

#include <algorithm>
#include <cstdio>

#include "cli/json_error.h"
#include "cli/json_reader.h"
#include "core/protocol/field_codec.h"
#include "core/store/data_center.h"

namespace {

using Json = StoreJson::Json;

Json noise(const NoiseModel& n) {
    // The keys match those readNoise accepts, so a written noise entry reads back.
    return {{"isOn", n.isOn}, {"value", n.value}, {"time", n.time}, {"standby", n.standby}};
}

// A record's fields by the names in its description.
template <class Record, std::size_t N>
Json record(const Record& value, const std::array<RecordField<Record>, N>& fields) {
    Json json = Json::object();
    for (const auto& field : fields) {
        // Each value is taken through the field's member pointer; because Json is ordered_json,
        // the keys keep the table's order.
        json[std::string(field.name)] = value.*field.member;
    }
    return json;
}

template <class List, class Convert>
Json listOf(const List& values, Convert convert) {
    Json json = Json::array();
    for (const auto& value : values) {
        json.push_back(convert(value));
    }
    return json;
}

Json activation() {
    if (!DataCenter::activationTime) {
        // With no activation time known, the key is written as null.
        return nullptr;
    }
    const auto& t = *DataCenter::activationTime;
    std::array<char, 48> text{};
    // Zero-padded year-month-day and time; snprintf truncates to the buffer rather than
    // overflowing it.
    std::snprintf(text.data(), text.size(), "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day,
                  t.hour, t.minute, t.second);
    return text.data();
}

void readNoise(const JsonReader& json, NoiseModel& n) {
    json.object({"isOn", "value", "time", "standby"});
    json.integer("isOn", n.isOn, JsonReader::bit);
    json.integer("value", n.value, JsonReader::i8);
    json.integer("time", n.time, JsonReader::i8);
    json.boolean("standby", n.standby);
}

JsonReader::Range rangeOf(FieldWidth width) {
    switch (width) {
        case FieldWidth::bit:
            return JsonReader::bit;
        case FieldWidth::i8:
            return JsonReader::i8;
        case FieldWidth::u16:
            return JsonReader::u16;
        case FieldWidth::i16:
            return JsonReader::i16;
        case FieldWidth::channelOrNone:
            return JsonReader::channelOrNone;
        case FieldWidth::u8:
            break;
    }
    // u8, and any width the switch does not list, accept 0 to 255.
    return JsonReader::u8;
}

// A record's fields by the names in its description, each within what its width can store.
template <class Record, std::size_t N>
void readRecord(const JsonReader& json, Record& value,
                const std::array<RecordField<Record>, N>& fields) {
    std::array<std::string_view, N> names{};
    std::transform(fields.begin(), fields.end(), names.begin(),
                   [](const RecordField<Record>& field) { return field.name; });
    // The table's names are the known keys, so a key outside the table is refused before any field
    // is read.
    json.object(names);
    for (const auto& field : fields) {
        // A field missing from the object keeps its current value.
        json.integer(field.name, value.*field.member, rangeOf(field.width));
    }
}

Json band(const EqualizerModel& b) {
    return record(b, equalizerFields);
}
Json crossOver(const CrossOverModel& c) {
    return record(c, crossOverFields);
}
Json input(const InputModel& i) {
    return record(i, inputFields);
}
void readBand(const JsonReader& json, EqualizerModel& b) {
    readRecord(json, b, equalizerFields);
}
void readCrossOver(const JsonReader& json, CrossOverModel& c) {
    readRecord(json, c, crossOverFields);
}
void readInput(const JsonReader& json, InputModel& i) {
    readRecord(json, i, inputFields);
}

template <std::size_t Rows>
void readRoutes(const JsonReader& json, std::string_view key, std::array<RouteRow, Rows>& routes) {
    // A list of rows, each a list of levels from 0 to 127; both the rows and the entries of each
    // row must match the array sizes exactly.
    json.list(key, routes, [](const JsonReader& row, RouteRow& values) {
        row.selfList(values, [](const JsonReader& entry, int& value) {
            entry.self(value, JsonReader::routeLevel);
        });
    });
}

void readMode(const JsonReader& json, ModeModel& m) {
    json.object({"volumes", "delays", "phases", "equalizers", "crossOvers", "reserved",
                 "masterVolume", "highLevelRoutes", "highLevelInputs", "lowLevelRoutes",
                 "lowLevelInputs", "digitalRoutes", "digitalInputs", "mixMap", "mixRoutes",
                 "mixInputs", "noises", "frequencyMix", "panoramic"});
    json.integers("volumes", m.volumes, JsonReader::i16);
    json.integers("delays", m.delays, JsonReader::u16);
    json.integers("phases", m.phases, JsonReader::u8);
    // A list of channels, each holding a list of bands read with the equalizer field table.
    json.list("equalizers", m.equalizers, [](const JsonReader& channel, ChannelEqualizers& bands) {
        channel.selfList(bands, readBand);
    });
    json.list("crossOvers", m.crossOvers, readCrossOver);
    json.integers("reserved", m.reserved, JsonReader::u8);
    json.integer("masterVolume", m.masterVolume, JsonReader::i8);
    readRoutes(json, "highLevelRoutes", m.highLevelRoutes);
    json.list("highLevelInputs", m.highLevelInputs, readInput);
    readRoutes(json, "lowLevelRoutes", m.lowLevelRoutes);
    json.list("lowLevelInputs", m.lowLevelInputs, readInput);
    readRoutes(json, "digitalRoutes", m.digitalRoutes);
    json.list("digitalInputs", m.digitalInputs, readInput);
    json.integers("mixMap", m.mixMap, JsonReader::channelOrNone);
    readRoutes(json, "mixRoutes", m.mixRoutes);
    json.list("mixInputs", m.mixInputs, readInput);
    json.list("noises", m.noises, readNoise);
    json.integers("frequencyMix", m.frequencyMix, JsonReader::i8);
    // panoramic is optional, and so is each of its two blocks; each block that is present is read
    // with its own field table.
    if (json.has("panoramic")) {
        const auto panoramic = json.child("panoramic");
        panoramic.object({"dBass", "surround"});
        if (panoramic.has("dBass")) {
            readRecord(panoramic.child("dBass"), m.panoramic.dBass, dBassFields);
        }
        if (panoramic.has("surround")) {
            readRecord(panoramic.child("surround"), m.panoramic.surround, surroundFields);
        }
    }
}

}  // namespace

Json StoreJson::mode(const ModeModel& m) {
    const auto bands = [](const ChannelEqualizers& channel) { return listOf(channel, band); };
    // The keys match those readMode accepts, so an exported mode reads back; plain integer arrays
    // are converted directly by the library.
    return {{"volumes", m.volumes},
            {"delays", m.delays},
            {"phases", m.phases},
            {"equalizers", listOf(m.equalizers, bands)},
            {"crossOvers", listOf(m.crossOvers, crossOver)},
            {"reserved", m.reserved},
            {"masterVolume", m.masterVolume},
            {"highLevelRoutes", m.highLevelRoutes},
            {"highLevelInputs", listOf(m.highLevelInputs, input)},
            {"lowLevelRoutes", m.lowLevelRoutes},
            {"lowLevelInputs", listOf(m.lowLevelInputs, input)},
            {"digitalRoutes", m.digitalRoutes},
            {"digitalInputs", listOf(m.digitalInputs, input)},
            {"mixMap", m.mixMap},
            {"mixRoutes", m.mixRoutes},
            {"mixInputs", listOf(m.mixInputs, input)},
            {"noises", listOf(m.noises, noise)},
            {"frequencyMix", m.frequencyMix},
            {"panoramic",
             {{"dBass", record(m.panoramic.dBass, dBassFields)},
              {"surround", record(m.panoramic.surround, surroundFields)}}}};
}

Json StoreJson::preset(int version) {
    // version is whatever the caller passes; the remaining keys are exactly those applyPreset
    // reads.
    return {{"version", version},
            {"modes", listOf(DataCenter::modes, mode)},
            {"source", DataCenter::source},
            {"bluetoothSlave", DataCenter::bluetoothSlave},
            {"savedModes", DataCenter::savedModes},
            {"inputNames", DataCenter::inputNames},
            {"outputNames", DataCenter::outputNames}};
}

Json StoreJson::image() {
    // image starts from the preset and adds processor state that applyPreset would refuse as
    // unknown keys, so an image file cannot be pushed back as it stands.
    auto json = preset(DataCenter::protocolVersion);
    json["protocolVersion"] = DataCenter::protocolVersion;
    json["routeEditable"] = DataCenter::routeEditable;
    json["eqLinkForced"] = DataCenter::eqLinkForced;
    json["surroundCapable"] = DataCenter::surroundCapable;
    json["bassCapable"] = DataCenter::bassCapable;
    json["activationTime"] = activation();
    json["mutes"] = DataCenter::mutes;
    json["tests"] = DataCenter::tests;
    json["masks"] = DataCenter::masks;
    json["eqBandCount"] = DataCenter::eqBandCount;
    json["eqValidNumbers"] = DataCenter::eqValidNumbers;
    json["reserveFlags"] = DataCenter::reserveFlags;
    json["modeIndex"] = DataCenter::modeIndex;
    json["activeMode"] = mode(DataCenter::activeMode);
    return json;
}

void StoreJson::applyPreset(const Json& document) {
    // Working on copies, so a JsonError thrown part way through leaves DataCenter untouched.
    auto modes = DataCenter::modes;
    auto source = DataCenter::source;
    auto bluetoothSlave = DataCenter::bluetoothSlave;
    auto savedModes = DataCenter::savedModes;
    auto inputNames = DataCenter::inputNames;
    auto outputNames = DataCenter::outputNames;

    JsonReader reader(document, "");
    reader.object({"version", "modes", "source", "bluetoothSlave", "savedModes", "inputNames",
                   "outputNames"});
    reader.list("modes", modes, readMode);
    reader.integer("source", source, JsonReader::u8);
    reader.boolean("bluetoothSlave", bluetoothSlave);
    reader.integer("savedModes", savedModes, JsonReader::u8);
    const auto name = [](const JsonReader& entry, std::string& text) {
        // Each name may be at most FieldCodec::nameSize bytes.
        entry.selfText(text, FieldCodec::nameSize);
    };
    reader.list("inputNames", inputNames, name);
    reader.list("outputNames", outputNames, name);

    // Reached only when every read above has succeeded.
    DataCenter::modes = std::move(modes);
    DataCenter::source = source;
    DataCenter::bluetoothSlave = bluetoothSlave;
    DataCenter::savedModes = savedModes;
    DataCenter::inputNames = std::move(inputNames);
    DataCenter::outputNames = std::move(outputNames);
    // Called once the modes have been replaced, with the mode index left unchanged.
    DataCenter::selectMode(DataCenter::modeIndex);
}
