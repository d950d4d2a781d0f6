#pragma once

#include "core/models/settings_notifier.h"

// Screens that show bass settings listen here; it has no state of its own and is notified when
// the whole store is refreshed.
class Bass : public SettingsNotifier<Bass> {
private:
    friend class SharedNotifier<Bass>;
    Bass() = default;
};
