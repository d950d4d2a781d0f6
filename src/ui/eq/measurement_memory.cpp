/*
 * Keeps one settings value per processor: a list with one string per output, holding that output's
 * paths joined by newlines. save rewrites the whole list to change a single output.
 */
#include "ui/eq/measurement_memory.h"

#include <QSettings>
#include <memory>

#include "core/store/mode_model.h"
#include "ui/common/user_settings.h"

namespace {

QString keyOf(const QString& processor) {
    return QStringLiteral("measurements/") +
           (processor.isEmpty() ? QStringLiteral("none") : processor);
}

}  // namespace

namespace {

QStringList entries(const QString& processor) {
    auto entries = UserSettings::open()->value(keyOf(processor)).toStringList();
    // resize pads a missing or short list with empty strings, or cuts a longer one, to
    // outputCount, so indexing by channel stays in range.
    entries.resize(outputCount);
    return entries;
}

}  // namespace

std::array<QStringList, outputCount> MeasurementMemory::load(const QString& processor) {
    const auto saved = entries(processor);
    std::array<QStringList, outputCount> paths;
    for (int channel = 0; channel < outputCount; ++channel) {
        paths[static_cast<std::size_t>(channel)] =
            saved[channel].split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    return paths;
}

void MeasurementMemory::save(const QString& processor, int channel, const QStringList& paths) {
    auto saved = entries(processor);
    saved[channel] = paths.join(QLatin1Char('\n'));
    UserSettings::open()->setValue(keyOf(processor), saved);
}
