/*
 * Checks the JSON value a JsonReader wraps: an object whose keys are all known, an integer within
 * a Range, a boolean, or a text of bounded length. Each reader holds a reference to one value and
 * its dotted path. `child` builds a reader one key deeper with a longer path, so every JsonError
 * names where the fault sits. The keyed readers check `has` first, so an absent key leaves its
 * target untouched.
 */
#include "cli/json_reader.h"

#include <algorithm>
#include <limits>

void JsonReader::object(std::span<const std::string_view> known) const {
    if (!_value.is_object()) {
        // An empty path marks the document root, so the complaint names "document" instead of an
        // empty key.
        throw JsonError(_path.empty() ? "document" : _path, "expected an object");
    }
    for (const auto& [key, value] : _value.items()) {
        // Only the key names are checked here; reading their values is left to the caller.
        if (std::find(known.begin(), known.end(), key) == known.end()) {
            throw JsonError(pathOf(key), "unknown key");
        }
    }
}

const JsonReader::Json* JsonReader::member(std::string_view key) const {
    const auto found = _value.find(std::string(key));
    return found == _value.end() ? nullptr : &*found;
}

std::string JsonReader::pathOf(std::string_view key) const {
    return _path.empty() ? std::string(key) : _path + "." + std::string(key);
}

JsonReader JsonReader::child(std::string_view key) const {
    const auto* found = member(key);
    // Static, so the returned reader's reference stays valid after `child` returns; an absent key
    // then reads as an empty object.
    static const Json empty = Json::object();
    return JsonReader(found != nullptr ? *found : empty, pathOf(key));
}

void JsonReader::self(int& target, Range range) const {
    if (!_value.is_number_integer()) {
        throw JsonError(_path, "expected an integer");
    }
    const auto misfit = [&] {
        return JsonError(_path, _value.dump() + " does not fit (" + std::to_string(range.min) +
                                    " to " + std::to_string(range.max) +
                                    (range.allowsNone ? " or 255" : "") + ")");
    };
    // A number above the largest long long is read as unsigned: as a long long it would wrap.
    if (_value.is_number_unsigned() &&
        _value.get<unsigned long long>() >
            static_cast<unsigned long long>(std::numeric_limits<long long>::max())) {
        throw misfit();
    }
    const auto value = _value.get<long long>();
    const bool inRange = value >= range.min && value <= range.max;
    // With channelOrNone (0 to 15, none allowed), 255 passes, while 16 throws "16 does not fit (0
    // to 15 or 255)".
    if (!inRange && !(range.allowsNone && value == 255)) {
        throw misfit();
    }
    // The value lies within the range, which for each of the defined ranges fits an int.
    target = static_cast<int>(value);
}

void JsonReader::integer(std::string_view key, int& target, Range range) const {
    if (has(key)) {
        child(key).self(target, range);
    }
}

void JsonReader::boolean(std::string_view key, bool& target) const {
    const auto* found = member(key);
    if (found == nullptr) {
        return;
    }
    if (!found->is_boolean()) {
        throw JsonError(pathOf(key), "expected true or false");
    }
    target = found->get<bool>();
}

void JsonReader::selfText(std::string& target, std::size_t maxBytes) const {
    if (!_value.is_string()) {
        throw JsonError(_path, "expected a text");
    }
    auto value = _value.get<std::string>();
    // The limit counts bytes of the UTF-8 text, not characters.
    if (value.size() > maxBytes) {
        throw JsonError(_path, "longer than " + std::to_string(maxBytes) + " bytes");
    }
    target = std::move(value);
}
