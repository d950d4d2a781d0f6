/*
 * Keeps one row of fitted names: fit measures again only when the font, names, width or largest
 * size changed, and show applies the kept size, cut text and tooltip to a label.
 */
#include "widgets/fitted_row.h"

#include <QLabel>

#include "widgets/fitted_text.h"

void FittedRow::fit(const QFont& font, const QStringList& names, int width, int pixelSize) {
    // With every input unchanged, the kept size and cut texts still hold, so nothing is measured
    // again.
    if (names == _names && width == _width && pixelSize == _pixelSize && font == _font) {
        return;
    }
    _font = font;
    _names = names;
    _width = width;
    _pixelSize = pixelSize;
    _size = FittedText::rowSize(font, names, width, pixelSize);
    _shown.clear();
    for (const auto& name : names) {
        _shown.push_back(FittedText::shown(font, _size, name, width));
    }
}

void FittedRow::show(QLabel* label, int index) const {
    FittedText::setSize(label, _size);
    if (label->text() != shown(index)) {
        label->setText(shown(index));
    }
    FittedText::explain(label, name(index), shown(index));
}
