/*
 * Converts between the plugin's connection-state texts and the enum; parsing is exact and
 * case-sensitive, so any other spelling, including an empty text, throws.
 */
#include "link/blue_connection_state.h"

#include <stdexcept>

BlueConnectionState::Value BlueConnectionState::parse(const QString& text) {
    if (text == QLatin1String("connected")) {
        return connected;
    }
    if (text == QLatin1String("disconnected")) {
        return disconnected;
    }
    throw std::invalid_argument("unknown connection state " + text.toStdString());
}

QString BlueConnectionState::text(Value state) {
    return state == connected ? QStringLiteral("connected") : QStringLiteral("disconnected");
}
