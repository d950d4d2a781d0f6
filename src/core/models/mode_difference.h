#pragma once

#include <vector>

#include "core/store/mode_model.h"

// What takes the active mode, and the processor with it, from one mode state to another: the
// controller calls for exactly what differs, in the order of the mode's fields. A channel whose
// EQ differs goes as whole-channel frames (gains with the on/off mask, frequencies, Q values,
// each only when it changed), a channel's crossover as one frame, the noise gates, the frequency
// mixing and the mix slots' sources each as one frame. Fields no command carries (the reserved
// bytes, which inputs the processor reports absent) are left as the store holds them.
class ModeDifference {
public:
    enum class Part {
        volume,
        delay,
        phase,
        equalizer,
        crossOver,
        masterVolume,
        route,
        inputPhase,
        mixMap,
        noiseGates,
        frequencyMix,
        bass,
        surround,
    };
    static constexpr int partCount = static_cast<int>(Part::surround) + 1;

    // One controller call. `index` is the output channel (volume to crossover), the route kind
    // (route, input phase) or the item number (bass, surround); `row` and `column` place a route.
    struct Step {
        Part part;
        int index = 0;
        int row = 0;
        int column = 0;

        bool operator==(const Step&) const = default;
    };

    ModeDifference(const ModeModel& from, const ModeModel& to);

    const std::vector<Step>& steps() const { return _steps; }
    bool empty() const { return _steps.empty(); }
    // How many steps of `part`: channels for the outputs' settings, cells for routes, inputs for
    // input polarity, items for bass and surround, 1 for a setting the mode has once.
    int count(Part part) const;

    // Makes the target the active mode through the controllers: each step stores, notifies and
    // sends as the edit of that value does (switches at once, continuous values after their
    // 100 ms timers).
    void apply() const;
    // From the active mode as it is to `target`.
    static void applyTo(const ModeModel& target);

private:
    void _compareOutputs(const ModeModel& from);
    void _compareRoutes(const ModeModel& from);
    void _compareRest(const ModeModel& from);
    void _apply(const Step& step) const;

    ModeModel _to;
    std::vector<Step> _steps;
};
