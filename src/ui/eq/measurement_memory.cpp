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

QStringList MeasurementMemory::load(const QString& processor) {
    auto paths = UserSettings::open()->value(keyOf(processor)).toStringList();
    paths.resize(outputCount);
    return paths;
}

void MeasurementMemory::save(const QString& processor, int channel, const QString& path) {
    auto paths = load(processor);
    paths[channel] = path;
    UserSettings::open()->setValue(keyOf(processor), paths);
}
