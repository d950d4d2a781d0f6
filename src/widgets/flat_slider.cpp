/*
 * Paints a horizontal slider itself: a bordered track across the style's groove, filled with the
 * palette highlight up to the handle's centre (the disabled colour group when the slider is off),
 * and a rounded handle whose outline turns highlight with focus.
 */
#include "widgets/flat_slider.h"
#include "widgets/dark_style.h"

#include <QPainter>
#include <QStyleOptionSlider>

namespace {

constexpr int trackHeight = 4;

}  // namespace

FlatSlider::FlatSlider(QWidget* parent) : QSlider(Qt::Horizontal, parent) {}

// The handle is where the style puts it, so that it is drawn where the mouse finds it.
void FlatSlider::paintEvent(QPaintEvent*) {
    QStyleOptionSlider option;
    initStyleOption(&option);
    const auto groove =
        style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
    const auto handle =
        style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
    // Centres the track vertically in the groove; e.g. a groove centred at y 10 gives a track
    // covering y 8 to 11.
    const QRect track(groove.left(), groove.center().y() - trackHeight / 2, groove.width(),
                      trackHeight);
    const auto group = isEnabled() ? QPalette::Active : QPalette::Disabled;

    QPainter painter(this);
    const auto outline = DarkStyle::colour(DarkStyle::Colour::bar);
    painter.fillRect(track, outline);
    painter.fillRect(track.adjusted(1, 1, -1, -1), DarkStyle::colour(DarkStyle::Colour::field));
    // The fill starts one pixel inside the border and is as wide as the distance from the track's
    // left edge to the handle's centre.
    painter.fillRect(QRect(track.left() + 1, track.top() + 1, handle.center().x() - track.left(),
                           trackHeight - 2),
                     palette().color(group, QPalette::Highlight));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(hasFocus() ? palette().color(QPalette::Highlight) : outline);
    painter.setBrush(DarkStyle::colour(DarkStyle::Colour::handle));
    painter.drawRoundedRect(QRectF(handle).adjusted(1.5, 1.5, -1.5, -1.5), 2, 2);
}
