/*
 * Stores each output's chosen impulse path and WAV time zero in the user's settings as two
 * parallel string lists, under keys that name the processor. `load` reads both lists back into a
 * fixed array of `outputCount` entries. `save` always writes the whole array.
 */
#include "ui/delay/impulse_memory.h"

#include <QSettings>
#include <QStringList>
#include <memory>

#include "ui/common/user_settings.h"

namespace {

QString keyOf(const QString& kind, const QString& processor) {
    // An empty processor id becomes "none", so kind "impulses" with no processor gives the key
    // "impulses/none"; with id "p1" it gives "impulses/p1".
    return kind + QLatin1Char('/') + (processor.isEmpty() ? QStringLiteral("none") : processor);
}

}  // namespace

// Two lists of one entry per output: the paths, and the time zeros as text.
ImpulseMemory::Outputs ImpulseMemory::load(const QString& processor) {
    const auto settings = UserSettings::open();
    const auto paths = settings->value(keyOf(QStringLiteral("impulses"), processor)).toStringList();
    const auto zeros =
        settings->value(keyOf(QStringLiteral("impulseTimeZeros"), processor)).toStringList();
    Outputs outputs;
    // Stops at whichever is shorter, the stored list or `outputCount`, so a shorter list leaves
    // the remaining outputs with an empty path and time zero 0.
    for (qsizetype channel = 0; channel < paths.size() && channel < outputCount; ++channel) {
        auto& chosen = outputs[static_cast<std::size_t>(channel)];
        chosen.path = paths[channel];
        if (channel < zeros.size()) {
            // A missing entry keeps 0. Text that is not a number reads as 0, and a negative number
            // is raised to 0.
            chosen.timeZero = std::max(0, zeros[channel].toInt());
        }
    }
    return outputs;
}

void ImpulseMemory::save(const QString& processor, const Outputs& outputs) {
    QStringList paths;
    QStringList zeros;
    for (const auto& chosen : outputs) {
        paths.push_back(chosen.path);
        zeros.push_back(QString::number(chosen.timeZero));
    }
    const auto settings = UserSettings::open();
    settings->setValue(keyOf(QStringLiteral("impulses"), processor), paths);
    settings->setValue(keyOf(QStringLiteral("impulseTimeZeros"), processor), zeros);
}
