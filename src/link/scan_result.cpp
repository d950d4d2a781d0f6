#include "link/scan_result.h"

#include "link/event_map.h"

ScanResult ScanResult::fromMap(const QVariantMap& map) {
    ScanResult result{EventMap::text(map, "name"), EventMap::text(map, "deviceId")};
    EventMap::bytes(map, "manufacturerData");
    EventMap::integer(map, "rssi");
    return result;
}
