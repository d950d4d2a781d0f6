#pragma once

#include <QString>
#include <QStringList>

// The measurement files last loaded for each output of a processor (by its id), kept between runs
// in the user's settings.
class MeasurementMemory {
public:
    MeasurementMemory() = delete;

    // One path per output, empty where none was loaded.
    static QStringList load(const QString& processor);
    static void save(const QString& processor, int channel, const QString& path);
};
