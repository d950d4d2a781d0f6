/*
 * Reads and writes the audio `Choice` under the settings' "audio/" keys, opening the user settings
 * anew on each call.
 */
#include "ui/eq/audio_memory.h"

#include <QSettings>
#include <memory>

#include "core/store/mode_model.h"
#include "ui/common/user_settings.h"

namespace {

// A settings file edited by hand may name an output the processor does not have.
int referenceOf(int stored) {
    // A stored value of `outputCount` or more, or any negative value, becomes -1.
    return stored >= 0 && stored < outputCount ? stored : -1;
}

}  // namespace

AudioMemory::Choice AudioMemory::load() {
    const auto settings = UserSettings::open();
    // A missing key gives an empty id or path, false for loopback and -1 for the reference.
    return {settings->value(QStringLiteral("audio/input")).toByteArray(),
            settings->value(QStringLiteral("audio/output")).toByteArray(),
            settings->value(QStringLiteral("audio/loopback")).toBool(),
            settings->value(QStringLiteral("audio/calibration")).toString(),
            referenceOf(settings->value(QStringLiteral("audio/reference"), -1).toInt())};
}

void AudioMemory::saveDevices(const QByteArray& input, const QByteArray& output) {
    // Reads everything first so that the fields not passed in are saved back as they were stored.
    auto choice = load();
    choice.input = input;
    choice.output = output;
    save(choice);
}

void AudioMemory::save(const Choice& choice) {
    const auto settings = UserSettings::open();
    settings->setValue(QStringLiteral("audio/input"), choice.input);
    settings->setValue(QStringLiteral("audio/output"), choice.output);
    settings->setValue(QStringLiteral("audio/loopback"), choice.loopback);
    settings->setValue(QStringLiteral("audio/calibration"), choice.calibration);
    settings->setValue(QStringLiteral("audio/reference"), choice.reference);
}
