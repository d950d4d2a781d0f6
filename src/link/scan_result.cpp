/*
 * Builds a ScanResult from a plugin event map, keeping name and deviceId and reading the other two
 * keys only to check their types.
 */
#include "link/scan_result.h"

#include "link/event_map.h"

ScanResult ScanResult::fromMap(const QVariantMap& map) {
    ScanResult result{EventMap::text(map, QStringLiteral("name")),
                      EventMap::text(map, QStringLiteral("deviceId"))};
    EventMap::bytes(map, QStringLiteral("manufacturerData"));
    EventMap::integer(map, QStringLiteral("rssi"));
    return result;
}
