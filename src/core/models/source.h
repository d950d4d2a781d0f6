#pragma once

#include "core/settings_notifier.h"

// The processor's input source (0 to 7).
class Source : public SettingsNotifier<Source> {
public:
    // Whether the processor offers source `index` (its source mask).
    bool enabled(int index) const;
    static void set(int index);

private:
    friend class SharedNotifier<Source>;
    Source() = default;
};
