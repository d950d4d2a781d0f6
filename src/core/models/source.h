#pragma once

#include "core/models/settings_notifier.h"

// The processor's input source (0 to 7).
class Source : public SettingsNotifier<Source> {
public:
    // High level, combiner, low level, optical, coaxial and three kinds of WiFi.
    static constexpr int count = 8;

    // The source the processor plays, or none (-1) when it reports one it does not have.
    int selected() const;
    // Whether the processor offers source `index` (its source mask).
    bool enabled(int index) const;
    static void set(int index);

private:
    friend class SharedNotifier<Source>;
    Source() = default;
};
