#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>

#include "core/base/bytes.h"

// Typed reads of the plugin's event maps. A key that is missing or of another type throws
// std::invalid_argument naming it, which fails that one event.
class EventMap {
public:
    EventMap() = delete;

    static QString text(const QVariantMap& map, const QString& key);
    static int integer(const QVariantMap& map, const QString& key);
    static QByteArray bytes(const QVariantMap& map, const QString& key);
    static QVariantMap map(const QVariantMap& map, const QString& key);
    static QStringList texts(const QVariantMap& map, const QString& key);
    // A list of integers 0 to 255.
    static Bytes byteList(const QVariantMap& map, const QString& key);
};
