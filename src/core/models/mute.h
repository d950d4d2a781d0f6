#pragma once

#include <array>

#include "core/models/settings_notifier.h"
#include "core/store/mode_model.h"

// Output mute and solo. Neither belongs to a mode; both are switches, sent at once.
class Mute : public SettingsNotifier<Mute> {
public:
    bool get(int channel) const;
    // While a solo is lit, the mute set is also the one the channel returns to when it ends.
    static void set(int channel, bool muted);
    // Muted if it plays, playing if muted.
    static void toggle(int channel);
    bool getSolo(int channel) const;
    // Solo mutes every other playing channel and unmutes this one. Clearing the lit solo lets
    // every channel play or stay muted as the user had it before the solo.
    static void setSolo(int channel, bool solo);
    static void toggleSolo(int channel);
    // Unmutes every muted channel and clears every solo mark.
    static void allPlay();
    // Every mute and solo mark as an earlier state held them, with the mutes a lit solo returns
    // to; only the channels whose mute differs are told.
    static void restore(const std::array<int, outputCount>& mutes,
                        const std::array<bool, outputCount>& solos,
                        const std::array<int, outputCount>& mutesBeforeSolo);

private:
    friend class SharedNotifier<Mute>;
    Mute() = default;
};
