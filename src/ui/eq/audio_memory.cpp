#include "ui/eq/audio_memory.h"

#include <QSettings>
#include <memory>

#include "ui/common/user_settings.h"

AudioMemory::Choice AudioMemory::load() {
    const auto settings = UserSettings::open();
    return {settings->value(QStringLiteral("audio/input")).toByteArray(),
            settings->value(QStringLiteral("audio/output")).toByteArray(),
            settings->value(QStringLiteral("audio/loopback")).toBool(),
            settings->value(QStringLiteral("audio/calibration")).toString()};
}

void AudioMemory::save(const Choice& choice) {
    const auto settings = UserSettings::open();
    settings->setValue(QStringLiteral("audio/input"), choice.input);
    settings->setValue(QStringLiteral("audio/output"), choice.output);
    settings->setValue(QStringLiteral("audio/loopback"), choice.loopback);
    settings->setValue(QStringLiteral("audio/calibration"), choice.calibration);
}
