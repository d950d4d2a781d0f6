#pragma once

#include "core/models/settings_notifier.h"

// The processor's six modes: switching between them and storing the edited settings into one.
class Effect : public SettingsNotifier<Effect> {
public:
    // Makes mode `index` the active one. The edited mode goes back into its slot first, so
    // switching back and forth loses nothing; every screen redraws and the processor switches.
    static void set(int index);
    // Copies the edited settings into slot `index` and marks the slot as saved. The caller tells
    // the processor.
    static void saveTo(int index);
    // "Write": the edited settings into slot `index`, on the processor too, which then switches
    // to that mode. What is being edited stays as it is: the screens keep their values and the
    // edit history goes on.
    static void writeTo(int index);
    // Whether slot `index` holds settings written into it (the processor's saved-modes bits).
    bool saved(int index) const;

private:
    friend class SharedNotifier<Effect>;
    Effect() = default;

    static void _sendPendingEdits();
};
