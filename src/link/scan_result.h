#pragma once

#include <QString>
#include <QVariantMap>

// A processor found by a scan: its advertised name and the plugin's id for it.
struct ScanResult {
    QString name;
    QString deviceId;

    // Reads an event map of the plugin; throws std::invalid_argument for a key of the wrong type.
    static ScanResult fromMap(const QVariantMap& map);
};
