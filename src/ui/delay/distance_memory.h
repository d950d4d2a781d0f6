#pragma once

#include <QString>

#include "core/models/time_alignment.h"

// The distances last entered for a processor (by its id), kept between runs in the user's
// settings.
class DistanceMemory {
public:
    DistanceMemory() = delete;

    static TimeAlignment::Distances load(const QString& processor);
    static void save(const QString& processor, const TimeAlignment::Distances& distances);
};
