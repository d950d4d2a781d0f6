/*
 * Chooses one pixel size for a row of texts, cuts with an ellipsis any text that still overflows,
 * and applies size, text and tooltip to widgets; show combines setSize, shown and explain.
 */
#include "widgets/fitted_text.h"

#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <algorithm>

namespace {

QFont sized(QFont font, int size) {
    font.setPixelSize(size);
    return font;
}

bool fits(const QFont& font, const QString& text, int width) {
    return QFontMetrics(font).horizontalAdvance(text) <= width;
}

}  // namespace

int FittedText::rowSize(const QFont& font, const QStringList& texts, int width, int pixelSize) {
    int size = pixelSize;
    const auto allFit = [&] {
        return std::all_of(texts.begin(), texts.end(), [&](const QString& text) {
            return fits(sized(font, size), text, width);
        });
    };
    // Steps down one pixel at a time and measures every text at each size; e.g. from 16, sizes 16
    // down to 12 are measured and 11 is returned unmeasured when none fit, while a pixelSize of 11
    // or less comes back as given.
    while (size > readableSize && !allFit()) {
        --size;
    }
    return size;
}

QString FittedText::shown(const QFont& font, int size, const QString& text, int width) {
    return QFontMetrics(sized(font, size)).elidedText(text, Qt::ElideRight, width);
}

void FittedText::show(QLabel* label, const QString& text, int width, int size) {
    setSize(label, size);
    const auto cut = shown(label->font(), size, text, width);
    if (label->text() != cut) {
        label->setText(cut);
    }
    explain(label, text, cut);
}

void FittedText::setSize(QWidget* widget, int size) {
    if (widget->font().pixelSize() != size) {
        widget->setFont(sized(widget->font(), size));
    }
}

void FittedText::explain(QWidget* widget, const QString& text, const QString& shown) {
    // An empty tooltip clears any earlier one once the text shows whole.
    widget->setToolTip(shown == text ? QString() : text);
}
