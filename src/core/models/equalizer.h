#pragma once

#include <utility>
#include <vector>

#include "core/send_timer_table.h"
#include "core/shared_notifier.h"

// The 36-band parametric EQ of every output. Edits go into the active mode, notify at once and
// reach the processor at most once per 100 ms per channel and band. A band switches itself on
// with a non-zero gain (within the channel's limit of active bands) and off at gain 0.
class Equalizer : public SharedNotifier<Equalizer> {
public:
    using Channels = std::vector<int>;

    double gain(int channel, int band) const;
    int frequency(int channel, int band) const;
    double qValue(int channel, int band) const;
    static double currentGain(int band);
    static int currentFrequency(int band);
    static double currentQValue(int band);

    // Whether the processor offers the band at all: layout 31 leaves out bands 1, 8, 15, 29, 30.
    bool enabled(int band) const;
    static bool isEnabled(int band);

    static void setGain(const Channels& channels, int band, double gain, bool send = true);
    static void setFrequency(const Channels& channels, int band, int frequency, bool send = true);
    static void setQValue(const Channels& channels, int band, double q);
    // Copies the selected channel's bands to its partner when the pair is linked, and sends the
    // partner's whole-channel messages for what changed.
    static void linkedSend();

private:
    friend class SharedNotifier<Equalizer>;
    Equalizer() = default;

    using Key = std::pair<int, int>;
    static inline SendTimerTable<Key> _gainTimers;
    static inline SendTimerTable<Key> _frequencyTimers;
    static inline SendTimerTable<Key> _qTimers;
};
