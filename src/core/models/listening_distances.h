#pragma once

#include <optional>

#include "core/base/shared_notifier.h"
#include "core/models/time_alignment.h"

// The distances from the outputs' speakers to the listening position, as last entered for the
// processor in use; none where no distance is known. They describe the car, not a setting of the
// processor: no mode holds them and no undo takes them back. Listeners hear every change.
class ListeningDistances : public SharedNotifier<ListeningDistances> {
public:
    // Sound in the air of a car at about 20 °C.
    static constexpr double metresPerSecond = 343;

    const TimeAlignment::Distances& distances() const { return _distances; }
    static void set(const TimeAlignment::Distances& distances);
    // The seconds sound takes from the output's speaker to the listener, when its distance is
    // known.
    std::optional<double> travelTime(int channel) const;

private:
    friend class SharedNotifier<ListeningDistances>;
    ListeningDistances() = default;

    TimeAlignment::Distances _distances{};
};
