#pragma once

#include <span>
#include <tuple>

#include "core/models/send_timer_table.h"
#include "core/models/settings_notifier.h"
#include "core/store/mode_model.h"

// The four routing matrices (route kind 0 high-level, 1 low-level, 2 digital, 3 mix slot; any
// other kind means 0), the inputs' polarity and the sources of the six mix slots.
class Mix : public SettingsNotifier<Mix> {
public:
    static std::span<RouteRow> values(int kind);
    static std::span<InputModel> inputs(int kind);

    int percentage(int kind, int row, int column) const;
    static void setPercentage(int kind, int row, int column, int value);
    // An input is disabled when the processor's mask leaves it out or reports it absent.
    bool isInputDisabled(int kind, int row) const;
    bool isOutputDisabled(int column) const;
    bool phase(int kind, int row) const;
    static void setPhase(int kind, int row, bool inverted);
    // Inverted if it was not, and the other way round.
    static void togglePhase(int kind, int row);

    // The high-level input a mix slot takes, or 255 ("none") for a removed slot or a source
    // that is not an input.
    static int inputOfMix(int slot);
    // The first slot taking `source`, or -1.
    static int indexOfMix(int source);
    // Gives `slot` the source, unless another slot already takes it.
    static void setMix(int slot, int source);
    // Removes the slot: its routes drop to 0 (each routed output told at once), then the mask.
    static void removeMix(int slot);
    // The sources of all six slots at once, as another mode state holds them; routes stay.
    static void setMixMap(const std::array<int, mixSlotCount>& sources);

    // Sends the edits still waiting for their timer now.
    static void sendPending();

private:
    friend class SharedNotifier<Mix>;
    Mix() = default;

    static inline SendTimerTable<std::tuple<int, int, int>> _timers;
};
