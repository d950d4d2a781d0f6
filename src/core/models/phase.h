#pragma once

#include <vector>

#include "core/models/settings_notifier.h"

// Output polarity; a switch, sent at once.
class Phase : public SettingsNotifier<Phase> {
public:
    using Channels = std::vector<int>;

    bool get(int channel) const;
    static void set(const Channels& channels, bool inverted);

private:
    friend class SharedNotifier<Phase>;
    Phase() = default;
};
