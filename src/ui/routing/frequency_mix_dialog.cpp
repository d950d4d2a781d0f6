/*
 * Binds an on/off switch and front and rear sliders to FrequencyMix in both directions. A user
 * change goes to EditHistory::record with a closure that calls the matching FrequencyMix setter. A
 * change in FrequencyMix comes back through the listen subscription, and _update copies the
 * current values into the widgets. The sliders are built during member initialisation by _slider,
 * which uses the base dialog's panel and content.
 */
#include "ui/routing/frequency_mix_dialog.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

#include "core/models/frequency_mix.h"
#include "ui/common/edit_history.h"
#include "widgets/rich_slider.h"
#include "widgets/rounded_check_button.h"

namespace {

QStringList tensUpToAHundred() {
    QStringList labels;
    // Gives eleven labels, 0, 10, …, 100: one for each step of a 0–100 slider with a step of 10.
    for (int value = 0; value <= 100; value += 10) {
        labels.push_back(QString::number(value));
    }
    return labels;
}

}  // namespace

FrequencyMixDialog::FrequencyMixDialog(QWidget* window, EditHistory& history)
    : BackdropDialog(window, QSize(332, 420)),
      _history(history),
      _title(new QLabel(panel())),
      _switch(new RoundedCheckButton(panel())),
      _front(_slider(QStringLiteral("FL/FR"))),
      _rear(_slider(QStringLiteral("RL/RR"))) {
    setObjectName(QStringLiteral("frequencyMixDialog"));
    _title->setObjectName(QStringLiteral("dialogTitle"));
    _title->setAlignment(Qt::AlignCenter);
    _title->setText(tr("Frequency Mixing"));
    _switch->setOnChanged([this](bool on) {
        _history.record(tr("frequency mixing"), [on] { FrequencyMix::turn(on); });
    });
    _connectSlider(_front, QT_TR_NOOP("front mixing share"), &FrequencyMix::setFront);
    _connectSlider(_rear, QT_TR_NOOP("rear mixing share"), &FrequencyMix::setRear);
    // Title and switch are inserted at the top because the slider captions and sliders were
    // already appended while the members were initialised.
    content()->insertWidget(0, _title);
    content()->insertWidget(1, _switch, 0, Qt::AlignHCenter);
    _update();
    // The subscription is kept in _mixing alongside the dialog's other members.
    _mixing = FrequencyMix::instance().listen([this] { _update(); });
}

RichSlider* FrequencyMixDialog::_slider(const QString& caption) {
    auto* label = new QLabel(caption, panel());
    auto* slider = new RichSlider(0, 100, 10, tensUpToAHundred(), panel());
    content()->addWidget(label);
    content()->addWidget(slider);
    return slider;
}

// A slider held and moved is one step; a click on minus or plus is a step of its own.
void FrequencyMixDialog::_connectSlider(RichSlider* slider, const char* step, void (*set)(double)) {
    _history.recordGestures(slider->slider(), [step] { return tr(step); });
    // step stays untranslated (marked with QT_TR_NOOP) and is passed through tr at each change, so
    // the history label follows the current language.
    slider->setOnChanged([this, step, set](double value) {
        _history.record(tr(step), [set, value] { set(value); });
    });
}

void FrequencyMixDialog::_update() {
    const auto& mixing = FrequencyMix::instance();
    _switch->setOn(mixing.isOn());
    _front->setValue(mixing.front());
    _rear->setValue(mixing.rear());
}

void FrequencyMixDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        _title->setText(tr("Frequency Mixing"));
    }
    BackdropDialog::changeEvent(event);
}
