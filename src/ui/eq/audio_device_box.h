#pragma once

#include <QAudioDevice>
#include <QByteArray>
#include <QComboBox>

// The computer's audio inputs or outputs to choose from, by their descriptions; the one chosen
// before (or the system's default) picked.
class AudioDeviceBox : public QComboBox {
    Q_OBJECT

public:
    enum class Kind { input, output };

    AudioDeviceBox(Kind kind, const QByteArray& chosen, QWidget* parent = nullptr);

    // The device picked, null when it is gone since it was listed.
    QAudioDevice device() const;
    QByteArray chosenId() const { return currentData().toByteArray(); }

private:
    QList<QAudioDevice> _devices() const;

    Kind _kind;
};
