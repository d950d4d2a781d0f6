#include "widgets/fitted_text.h"

#include <QFontMetrics>
#include <QLabel>

namespace {

constexpr int smallestSize = 8;

}  // namespace

void FittedText::fit(QWidget* widget, const QString& text, int width, int pixelSize) {
    auto font = widget->font();
    int size = pixelSize;
    font.setPixelSize(size);
    while (size > smallestSize && QFontMetrics(font).horizontalAdvance(text) > width) {
        font.setPixelSize(--size);
    }
    widget->setFont(font);
}

void FittedText::show(QLabel* label, const QString& text, int width, int pixelSize) {
    if (label->text() == text && label->property("fittedWidth").toInt() == width) {
        return;
    }
    fit(label, text, width, pixelSize);
    label->setText(text);
    label->setProperty("fittedWidth", width);
}
