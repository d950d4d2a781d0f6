#pragma once

#include <array>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "cli/json_error.h"

// Walks a JSON document while keeping the path to where it is ("modes[2].volumes[5]"), so that
// every complaint names the key. A key that is absent leaves its target as it was.
class JsonReader {
public:
    using Json = nlohmann::ordered_json;

    // The values a field of a preset file can carry.
    struct Range {
        long long min;
        long long max;
        bool allowsNone;  // 255 ("none") besides the range
    };
    static constexpr Range bit{0, 1, false};
    static constexpr Range u8{0, 255, false};
    static constexpr Range i8{-128, 127, false};
    static constexpr Range u16{0, 65535, false};
    static constexpr Range i16{-32768, 32767, false};
    static constexpr Range routeLevel{0, 127, false};
    static constexpr Range channelOrNone{0, 15, true};

    JsonReader(const Json& value, std::string path) : _value(value), _path(std::move(path)) {}

    // The value must be an object whose keys are all among `known`.
    void object(std::span<const std::string_view> known) const;
    void object(std::initializer_list<std::string_view> known) const {
        object(std::span<const std::string_view>(known.begin(), known.size()));
    }

    void integer(std::string_view key, int& target, Range range) const;
    void boolean(std::string_view key, bool& target) const;

    template <std::size_t N>
    void integers(std::string_view key, std::array<int, N>& target, Range range) const {
        list(key, target,
             [range](const JsonReader& entry, int& value) { entry.self(value, range); });
    }

    // An array of exactly as many entries as `target` holds, each read by `read(entry, item)`.
    template <class List, class Read>
    void list(std::string_view key, List& target, Read read) const {
        if (has(key)) {
            child(key).selfList(target, read);
        }
    }

    template <class List, class Read>
    void selfList(List& target, Read read) const {
        if (!_value.is_array()) {
            throw JsonError(_path, "expected a list");
        }
        if (_value.size() != std::size(target)) {
            throw JsonError(_path, "expected " + std::to_string(std::size(target)) + " entries");
        }
        for (std::size_t i = 0; i < std::size(target); ++i) {
            read(JsonReader(_value[i], _path + "[" + std::to_string(i) + "]"), target[i]);
        }
    }

    // Reads this value itself: an integer in `range`, or a text of at most `maxBytes` bytes.
    void self(int& target, Range range) const;
    void selfText(std::string& target, std::size_t maxBytes) const;
    JsonReader child(std::string_view key) const;
    bool has(std::string_view key) const { return member(key) != nullptr; }

private:
    const Json* member(std::string_view key) const;
    std::string pathOf(std::string_view key) const;

    const Json& _value;
    std::string _path;
};
