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
// Room on either side of the groove for the labels at the scale's ends.
constexpr int scaleMargin = 24;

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

// The scale depends on the font it is labelled in.
void RichSlider::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        _scalePicture = QPixmap();
    }
    QWidget::changeEvent(event);
}

// The scale is drawn as if over the slider's row of 30 pixels, centred on its groove; its ticks
// and labels rise into the band above.
void RichSlider::paintEvent(QPaintEvent*) {
    const auto groove = _slider->geometry();
    // The labels stand over the ticks, above the row the scale is drawn for, and may reach past
    // its ends.
    const QPointF margin(scaleMargin, sliderRow);
    const QPointF origin = QPointF(groove.x(), groove.center().y() - sliderRow / 2.0) - margin;
    // Drawn at whole pixels with the fraction inside the picture, it lands as it was drawn.
    const QPoint corner(static_cast<int>(std::floor(origin.x())),
                        static_cast<int>(std::floor(origin.y())));
    const QPointF offset = origin - corner;
    const qreal ratio = devicePixelRatioF();
    const QSize size(groove.width() + 2 * scaleMargin + 1, 2 * sliderRow + 1);
    if (_scalePicture.isNull() || _scalePicture.deviceIndependentSize().toSize() != size ||
        _scalePicture.devicePixelRatio() != ratio || _scaleOffset != offset) {
        _scalePicture = QPixmap((QSizeF(size) * ratio).toSize());
        _scalePicture.setDevicePixelRatio(ratio);
        _scalePicture.fill(Qt::transparent);
        _scaleOffset = offset;
        QPainter draw(&_scalePicture);
        draw.setRenderHint(QPainter::Antialiasing);
        draw.setFont(font());
        draw.translate(offset + margin);
        _scale.paint(draw, groove.width(), sliderRow);
    }
    QPainter painter(this);
    painter.drawPixmap(corner, _scalePicture);
}
