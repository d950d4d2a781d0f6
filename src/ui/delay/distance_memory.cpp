/*
 * Keeps one list of distance texts per processor in the user settings, with one entry per output.
 * save writes an empty text for an output with no distance, and load turns any text that does not
 * parse or lies outside 0 to TimeAlignment::maxDistance back into no distance.
 */
#include "ui/delay/distance_memory.h"

#include <QSettings>
#include <QStringList>
#include <memory>

#include "ui/common/user_settings.h"

namespace {

// The key is "distances/" plus the processor id; an empty id gets a fixed fallback name after the
// slash.
QString keyOf(const QString& processor) {
    return QStringLiteral("distances/") +
           (processor.isEmpty() ? QStringLiteral("none") : processor);
}

}  // namespace

// One text per output, empty where no distance was entered.
TimeAlignment::Distances DistanceMemory::load(const QString& processor) {
    const auto texts = UserSettings::open()->value(keyOf(processor)).toStringList();
    TimeAlignment::Distances distances;
    // Entries beyond outputCount are ignored, and a shorter list leaves the remaining outputs
    // without a distance.
    for (qsizetype channel = 0; channel < texts.size() && channel < outputCount; ++channel) {
        bool ok = false;
        const double distance = texts[channel].toDouble(&ok);
        // Text that is not a number, such as "abc", or a value like -5 or one above maxDistance
        // leaves that output unset.
        if (ok && distance >= 0 && distance <= TimeAlignment::maxDistance) {
            distances[static_cast<std::size_t>(channel)] = distance;
        }
    }
    return distances;
}

void DistanceMemory::save(const QString& processor, const TimeAlignment::Distances& distances) {
    QStringList texts;
    for (const auto& distance : distances) {
        // An unset output is stored as an empty text, which load then fails to parse and reads
        // back as unset.
        texts.push_back(distance ? QString::number(*distance) : QString());
    }
    UserSettings::open()->setValue(keyOf(processor), texts);
}
