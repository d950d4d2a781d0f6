/*
 * Stores the speaker-to-listener distances in centimetres and converts them into sound travel
 * times.
 */
#include "core/models/listening_distances.h"

void ListeningDistances::set(const TimeAlignment::Distances& distances) {
    auto& held = instance();
    // An unchanged set skips the notification, so listeners hear only real changes.
    if (held._distances == distances) {
        return;
    }
    held._distances = distances;
    notify();
}

std::optional<double> ListeningDistances::travelTime(int channel) const {
    const auto& distance = _distances.at(static_cast<std::size_t>(channel));
    if (!distance) {
        return std::nullopt;
    }
    constexpr double centimetresPerMetre = 100;
    // Example: 343 cm is 3.43 m, which takes 0.01 s at 343 m/s.
    return *distance / centimetresPerMetre / metresPerSecond;
}
