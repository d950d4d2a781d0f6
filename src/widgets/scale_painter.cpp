/*
 * Draws a slider's scale into a given width and height. It puts one tick per whole unit between
 * min and max, and labels spread evenly over the same span, both measured from 12 pixels in at
 * each side.
 */
#include "widgets/scale_painter.h"
#include "widgets/dark_style.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

ScalePainter::ScalePainter(double min, double max, int majorInterval, QStringList labels)
    : _min(min), _max(max), _major(majorInterval), _labels(std::move(labels)) {}

void ScalePainter::paint(QPainter& painter, double width, double height) const {
    // n counts the unit steps, truncated, and the loop draws n + 1 ticks: min 0 and max 10 give
    // 11.
    const int n = static_cast<int>(_max - _min);
    painter.setPen(QPen(DarkStyle::colour(DarkStyle::Colour::text), 0));
    if (n > 0 && _major > 0) {
        const double spacing = (width - 24) / n;
        for (int i = 0; i <= n; ++i) {
            const double x = 12 + spacing * i;
            // Ticks rise from 10 above the middle, and every _major-th one reaches 18 above it
            // rather than 15.
            const double top = i % _major == 0 ? height / 2 - 18 : height / 2 - 15;
            painter.drawLine(QPointF(x, height / 2 - 10), QPointF(x, top));
        }
    }
    // A single label would leave no span to divide by, so fewer than two draw none.
    if (_labels.size() < 2) {
        return;
    }
    auto font = painter.font();
    font.setPixelSize(8);
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    const double spacing = (width - 24) / (_labels.size() - 1);
    for (int k = 0; k < _labels.size(); ++k) {
        const auto& label = _labels[k];
        const double textWidth = std::ceil(metrics.horizontalAdvance(label));
        const double textHeight = std::ceil(metrics.height());
        // Each label is centred on its position: width 224 with three labels puts them at 12, 112
        // and 212.
        const double left = 12 + spacing * k - textWidth / 2;
        const double top = height / 2 - 23 - textHeight / 2;
        painter.drawText(QRectF(left, top, textWidth, textHeight), Qt::AlignLeft | Qt::AlignTop,
                         label);
    }
}
