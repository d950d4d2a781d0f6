#include "widgets/fitted_text.h"

#include <QFontMetrics>
#include <QLabel>

namespace {

constexpr int smallestSize = 8;

int fittingSize(QFont font, const QString& text, int width, int pixelSize) {
    int size = pixelSize;
    font.setPixelSize(size);
    while (size > smallestSize && QFontMetrics(font).horizontalAdvance(text) > width) {
        font.setPixelSize(--size);
    }
    return size;
}

}  // namespace

void FittedText::fit(QWidget* widget, const QString& text, int width, int pixelSize) {
    auto font = widget->font();
    font.setPixelSize(fittingSize(font, text, width, pixelSize));
    widget->setFont(font);
}

void FittedText::fitStyled(QWidget* widget, const QString& text, int width, int pixelSize) {
    const auto sheet =
        QStringLiteral("font-size: %1px;").arg(fittingSize(widget->font(), text, width, pixelSize));
    if (widget->styleSheet() != sheet) {
        widget->setStyleSheet(sheet);
    }
}

void FittedText::show(QLabel* label, const QString& text, int width, int pixelSize) {
    if (label->text() == text && label->property("fittedWidth").toInt() == width) {
        return;
    }
    fit(label, text, width, pixelSize);
    label->setText(text);
    label->setProperty("fittedWidth", width);
}
