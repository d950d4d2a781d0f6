#pragma once

#include <QString>

// The two link states the plugin reports, written "connected" and "disconnected".
class BlueConnectionState {
public:
    enum Value { connected, disconnected };

    BlueConnectionState() = delete;

    // Throws std::invalid_argument for any other text.
    static Value parse(const QString& text);
    static QString text(Value state);
};
