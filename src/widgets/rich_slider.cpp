#include "widgets/rich_slider.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "widgets/flat_slider.h"
#include "widgets/level_tuning_digit_box.h"

namespace {

// Room above the slider for the scale's ticks and labels, and the height of the slider's row.
constexpr int scaleBand = 24;
constexpr int sliderRow = 30;

}  // namespace

RichSlider::RichSlider(double min, double max, int majorInterval, QStringList scaleLabels,
                       QWidget* parent)
    : QWidget(parent),
      _min(min),
      _max(max),
      _value(min),
      _scale(min, max, majorInterval, std::move(scaleLabels)),
      _minus(new QToolButton(this)),
      _slider(new FlatSlider(this)),
      _plus(new QToolButton(this)),
      _label(new QLabel(this)),
      _number(new LevelTuningDigitBox(
          min, max, QString(), [this] { return _label->text(); }, this)) {
    setObjectName(QStringLiteral("richSlider"));
    setFixedHeight(scaleBand + 60);
    _minus->setText(QStringLiteral("⊖"));
    _plus->setText(QStringLiteral("⊕"));
    for (auto* button : {_minus, _plus}) {
        button->setFixedSize(25, 25);
        button->setFocusPolicy(Qt::NoFocus);
    }
    _slider->setRange(static_cast<int>(std::lround(min)), static_cast<int>(std::lround(max)));
    _number->setFixedSize(50, 26);
    _number->setOnChanged([this](double value) { _report(value); });
    _label->hide();

    auto* upper = new QHBoxLayout;
    upper->addWidget(_minus);
    upper->addWidget(_slider, 1);
    upper->addWidget(_plus);
    auto* lower = new QHBoxLayout;
    lower->addStretch(1);
    lower->addWidget(_label);
    lower->addSpacing(16);
    lower->addWidget(_number);
    lower->addSpacing(2);
    lower->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, scaleBand, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(upper);
    layout->addLayout(lower);

    connect(_slider, &QSlider::valueChanged, this, [this](int position) { _report(position); });
    connect(_minus, &QToolButton::clicked, this, [this] {
        if (_value - 1 >= _min) {
            _report(_value - 1);
        }
    });
    connect(_plus, &QToolButton::clicked, this, [this] {
        if (_value + 1 <= _max) {
            _report(_value + 1);
        }
    });
    setValue(min);
}

void RichSlider::setLabel(const QString& label) {
    _label->setText(label);
    _label->setVisible(!label.isEmpty());
}

void RichSlider::setValue(double value) {
    _value = value;
    const QSignalBlocker blocker(_slider);
    _slider->setValue(static_cast<int>(std::lround(value)));
    _number->setValue(static_cast<double>(std::lround(value)));
}

void RichSlider::_report(double value) {
    if (_onChanged) {
        _onChanged(std::round(value));
    }
}

// The scale is drawn as if over the slider's row of 30 pixels, centred on its groove; its ticks
// and labels rise into the band above.
void RichSlider::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const auto groove = _slider->geometry();
    painter.translate(groove.x(), groove.center().y() - sliderRow / 2.0);
    _scale.paint(painter, groove.width(), sliderRow);
}
