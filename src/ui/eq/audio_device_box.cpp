/*
 * A combo box of the system's audio inputs or outputs whose items carry device ids; `device()`
 * looks the chosen id up again in the current device list.
 */
#include "ui/eq/audio_device_box.h"

#include <QMediaDevices>

AudioDeviceBox::AudioDeviceBox(Kind kind, const QByteArray& chosen, QWidget* parent)
    : QComboBox(parent), _kind(kind) {
    for (const auto& device : _devices()) {
        addItem(device.description(), device.id());
        // A matching id selects an item, and with no stored id the system's default does. The
        // index is set on each match, so the last match wins.
        if (device.id() == chosen || (chosen.isEmpty() && device.isDefault())) {
            setCurrentIndex(count() - 1);
        }
    }
    setPlaceholderText(kind == Kind::input ? tr("No microphone found") : tr("No output found"));
}

QAudioDevice AudioDeviceBox::device() const {
    const auto id = chosenId();
    for (const auto& device : _devices()) {
        if (device.id() == id) {
            return device;
        }
    }
    // A null device when no device listed now has the chosen id.
    return {};
}

QList<QAudioDevice> AudioDeviceBox::_devices() const {
    return _kind == Kind::input ? QMediaDevices::audioInputs() : QMediaDevices::audioOutputs();
}
