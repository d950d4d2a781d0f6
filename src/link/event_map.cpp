/*
 * Reads values out of plugin event maps with strict type checks. Each reader fetches its key
 * through required, which throws when the key is missing, then compares the stored QVariant's type
 * id exactly, so nothing is converted: a number stored as text, or a double, is rejected. Every
 * failure is a std::invalid_argument naming the key.
 */
#include "link/event_map.h"

#include <stdexcept>

namespace {

QVariant required(const QVariantMap& map, const QString& key) {
    const auto found = map.find(key);
    if (found == map.end()) {
        throw std::invalid_argument("missing key " + key.toStdString());
    }
    return *found;
}

[[noreturn]] void wrongType(const QString& key, const char* expected) {
    throw std::invalid_argument(key.toStdString() + " is not " + expected);
}

bool isType(const QVariant& value, QMetaType::Type type) {
    return value.typeId() == type;
}

}  // namespace

QString EventMap::text(const QVariantMap& map, const QString& key) {
    const auto value = required(map, key);
    if (!isType(value, QMetaType::QString)) {
        wrongType(key, "a text");
    }
    return value.toString();
}

int EventMap::integer(const QVariantMap& map, const QString& key) {
    const auto value = required(map, key);
    // Int and LongLong both count as integers.
    if (!isType(value, QMetaType::Int) && !isType(value, QMetaType::LongLong)) {
        wrongType(key, "an integer");
    }
    return value.toInt();
}

QByteArray EventMap::bytes(const QVariantMap& map, const QString& key) {
    const auto value = required(map, key);
    if (!isType(value, QMetaType::QByteArray)) {
        wrongType(key, "a byte array");
    }
    return value.toByteArray();
}

QVariantMap EventMap::map(const QVariantMap& map, const QString& key) {
    const auto value = required(map, key);
    if (!isType(value, QMetaType::QVariantMap)) {
        wrongType(key, "a map");
    }
    return value.toMap();
}

QStringList EventMap::texts(const QVariantMap& map, const QString& key) {
    const auto value = required(map, key);
    // A QStringList is returned as it is; a QVariantList must hold only QString entries, e.g.
    // ["a", 1] throws on its second entry.
    if (isType(value, QMetaType::QStringList)) {
        return value.toStringList();
    }
    if (!isType(value, QMetaType::QVariantList)) {
        wrongType(key, "a list of texts");
    }
    QStringList result;
    for (const auto& entry : value.toList()) {
        if (!isType(entry, QMetaType::QString)) {
            wrongType(key, "a list of texts");
        }
        result.push_back(entry.toString());
    }
    return result;
}

Bytes EventMap::byteList(const QVariantMap& map, const QString& key) {
    const auto value = required(map, key);
    if (!isType(value, QMetaType::QVariantList)) {
        wrongType(key, "a list of integers");
    }
    Bytes result;
    for (const auto& entry : value.toList()) {
        if (!isType(entry, QMetaType::Int) && !isType(entry, QMetaType::LongLong)) {
            wrongType(key, "a list of integers");
        }
        const auto number = entry.toLongLong();
        // Each entry is read as long long before the range check, so 256 or -1 throws instead of
        // wrapping to a byte.
        if (number < 0 || number > 255) {
            wrongType(key, "a list of integers 0 to 255");
        }
        result.push_back(static_cast<std::uint8_t>(number));
    }
    return result;
}
