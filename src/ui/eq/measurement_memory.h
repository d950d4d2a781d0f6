#pragma once

#include <array>

#include <QString>
#include <QStringList>

#include "core/store/mode_model.h"

// The measurement files last loaded for each output of a processor (by its id), kept between runs
// in the user's settings: one entry per output, the paths of its positions one a line.
class MeasurementMemory {
public:
    MeasurementMemory() = delete;

    // The paths of each output, none where nothing was loaded.
    static std::array<QStringList, outputCount> load(const QString& processor);
    static void save(const QString& processor, int channel, const QStringList& paths);
};
