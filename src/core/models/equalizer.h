#pragma once

#include <utility>
#include <vector>

#include "core/models/send_timer_table.h"
#include "core/models/settings_notifier.h"
#include "core/store/mode_model.h"

// The 36-band parametric EQ of every output. Edits go into the active mode, notify at once and
// reach the processor at most once per 100 ms per channel and band. A band switches itself on
// with a non-zero gain (within the channel's limit of active bands) and off at gain 0.
class Equalizer : public SettingsNotifier<Equalizer> {
public:
    using Channels = std::vector<int>;

    // A drag on the curve or a typed value moves a band within these limits (a drag in
    // quarter-dB steps); a value beyond a limit is that limit.
    static constexpr double minGain = -30;
    static constexpr double maxGain = 10;
    static constexpr int minFrequency = 20;
    static constexpr int maxFrequency = 20000;
    static constexpr double minQ = 0.1;
    static constexpr double maxQ = 10;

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
    // A whole channel's bands at once; each quantity that changed goes out at once as one
    // whole-channel frame (gains with the on/off mask, frequencies, Q values).
    static void setChannel(int channel, const ChannelEqualizers& bands);

    // Channels pair as 0-1, 2-3, ... 14-15.
    static int partnerOf(int channel);
    // Whether the EQ page edits both channels of the selected pair: the user's "Linked" choice,
    // or the processor demands it.
    static bool linked();
    // The channels an edit of the EQ page applies to: the selected one, and its partner when
    // linked.
    static Channels channels();
    // Shows `channel` on the EQ page; the curve, the boxes and the filters follow.
    static void selectChannel(int channel);
    static void setLinked(bool linked);

    // What the EQ page's controls do to the edited channels; a linked partner is told too.
    // A marker dragged on the curve: the gain in quarter-dB steps and both values within the
    // limits; `send` is false while the drag goes on and true at its end.
    static void dragBand(int band, double gain, int frequency, bool send);
    static void commitGain(int band, double gain);
    static void commitFrequency(int band, int frequency);
    static void commitQValue(int band, double q);
    // Every band gain of the edited channels to 0 dB and off; each channel's gains go out at
    // once. Frequencies and Q values stay.
    static void resetGains();

    // Sends the edits still waiting for their timer now.
    static void sendPending();

private:
    friend class SharedNotifier<Equalizer>;
    Equalizer() = default;

    static void _sendChannelChanges(int channel, const ChannelEqualizers& before);

    using Key = std::pair<int, int>;
    static inline SendTimerTable<Key> _gainTimers;
    static inline SendTimerTable<Key> _frequencyTimers;
    static inline SendTimerTable<Key> _qTimers;
};
