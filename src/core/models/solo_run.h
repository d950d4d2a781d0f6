#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/base/notifier.h"
#include "core/base/subscription.h"
#include "core/protocol/processor_events.h"
#include "core/store/mode_model.h"

// Outputs played one at a time while they are measured: the mute and solo marks are kept when
// the run begins, each output is soloed in turn, and the marks go back when the run ends. A link
// that drops ends the run too: the store's marks go back at once, and since the processor kept
// the solo it had, they are sent to it again once the same processor's image is in after it
// connects again. One run at a time; the object lives as long as the window, so that what a
// dropped run owes the processor outlives the run.
class SoloRun {
public:
    SoloRun();

    // Keeps the marks; a run that was going on is ended first.
    void begin();
    // `channel` plays alone.
    void play(int channel);
    // The marks as they were when the run began.
    void end();
    bool running() const { return _kept.has_value(); }
    // Whether marks wait for the processor to connect again.
    bool owed() const { return _owed.has_value(); }
    // Called when the link drops during a run, once the store's marks went back.
    [[nodiscard]] Subscription listenDropped(Notifier::Listener listener) {
        return _dropped.listen(std::move(listener));
    }

private:
    struct Marks {
        std::array<int, outputCount> mutes{};
        std::array<bool, outputCount> solos{};
        std::array<int, outputCount> mutesBeforeSolo{};
        // The processor they were taken on.
        std::string processor;
    };

    static void _restore(const Marks& marks);
    void _onLink(ProcessorEvents::Link event);

    std::optional<Marks> _kept;
    std::optional<Marks> _owed;
    Notifier _dropped;
    Subscription _link;
};
