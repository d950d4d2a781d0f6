#pragma once

#include <array>

#include "core/data_center/mode_model.h"
#include "core/shared_notifier.h"

// Output mute and solo. Neither belongs to a mode; both are switches, sent at once.
class Mute : public SharedNotifier<Mute> {
public:
    bool get(int channel) const;
    static void set(int channel, bool muted);
    bool getSolo(int channel) const;
    // Solo mutes every other playing channel and unmutes this one; clearing a solo only clears
    // the mark, the others stay muted until `allPlay`.
    static void setSolo(int channel, bool solo);
    // Unmutes every muted channel and clears every solo mark.
    static void allPlay();
    // Every mute and solo mark as an earlier state held them; only the channels whose mute
    // differs are told.
    static void restore(const std::array<int, outputCount>& mutes,
                        const std::array<bool, outputCount>& solos);

private:
    friend class SharedNotifier<Mute>;
    Mute() = default;
};
