#include "ui/common/edit_history.h"

#include <QRegularExpression>
#include <QSlider>
#include <QUndoStack>

#include "core/models/device.h"
#include "core/store/data_center.h"
#include "ui/common/edit_command.h"

EditHistory::EditHistory(QObject* parent) : QObject(parent), _stack(new QUndoStack(this)) {
    _stack->setUndoLimit(stepLimit);
    // Steps recorded against a mode that is gone would take the new one somewhere else.
    _replaced = DataCenter::modeReplaced().listen([this] {
        _gestureStart.reset();
        _stack->clear();
    });
    _shownNames = _names();
    _device = Device::instance().listenExceptProgress([this] { _rename(_names()); });
}

// Every output's name, then every input's.
QStringList EditHistory::_names() {
    const auto& device = Device::instance();
    QStringList names;
    for (int channel = 0; channel < outputCount; ++channel) {
        names.push_back(QString::fromStdString(device.outputName(channel)));
    }
    for (int channel = 0; channel < outputCount; ++channel) {
        names.push_back(QString::fromStdString(device.inputName(channel)));
    }
    return names;
}

// A name stands whole in a step's text, between spaces and commas or at its ends.
void EditHistory::_rename(const QStringList& names) {
    bool changed = false;
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (names[i] == _shownNames[i]) {
            continue;
        }
        const QRegularExpression old(QStringLiteral("(?<![^ ,])%1(?![^ ,])")
                                         .arg(QRegularExpression::escape(_shownNames[i])));
        for (int step = 0; step < _stack->count(); ++step) {
            // The stack hands its steps out as constants; they are ours, made by `_push`.
            auto* command = const_cast<QUndoCommand*>(_stack->command(step));
            auto text = command->text();
            text.replace(old, names[i]);
            changed = changed || text != command->text();
            command->setText(text);
        }
    }
    _shownNames = names;
    if (changed) {
        emit textsChanged();
    }
}

EditHistory::~EditHistory() = default;

void EditHistory::record(const QString& text, const std::function<void()>& edit) {
    // Inside a gesture the edit belongs to the gesture's step.
    if (_gestureStart) {
        edit();
        return;
    }
    const auto before = EditSnapshot::current();
    edit();
    _push(text, before);
}

void EditHistory::begin() {
    _gestureStart = EditSnapshot::current();
}

void EditHistory::end(const QString& text) {
    if (!_gestureStart) {
        return;
    }
    const auto before = std::move(*_gestureStart);
    _gestureStart.reset();
    _push(text, before);
}

void EditHistory::recordGestures(QSlider* slider, std::function<QString()> text) {
    connect(slider, &QSlider::sliderPressed, this, [this] { begin(); });
    connect(slider, &QSlider::sliderReleased, this,
            [this, text = std::move(text)] { end(text()); });
}

void EditHistory::undo() {
    _stack->undo();
}

void EditHistory::redo() {
    _stack->redo();
}

void EditHistory::_push(const QString& text, const EditSnapshot& before) {
    const auto after = EditSnapshot::current();
    if (after == before) {
        return;
    }
    _stack->push(new EditCommand(text, before, after));
}
