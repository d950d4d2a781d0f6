#pragma once

#include <QStringList>

class QFont;
class QLabel;
class QString;
class QWidget;

// The names of one row of controls (channel buttons, cards, labels) at one pixel size: the largest,
// up to the row's own size, at which every name fits the width it has, but never below a size that
// stays readable. A name that does not fit even then is cut short with "…" and says itself whole
// in its tooltip.
class FittedText {
public:
    FittedText() = delete;

    static constexpr int readableSize = 11;

    // The one size for `texts`, each `width` wide, in `font` at most `pixelSize` pixels high.
    static int rowSize(const QFont& font, const QStringList& texts, int width, int pixelSize);
    // `text` in `font` at `size`: whole when it fits `width`, cut short when not.
    static QString shown(const QFont& font, int size, const QString& text, int width);
    // The label shows `text` at `size` within `width`, with its tooltip when cut short.
    static void show(QLabel* label, const QString& text, int width, int size);
    // The widget's font at `size`.
    static void setSize(QWidget* widget, int size);
    // The tooltip of a widget showing `shown` for `text`: `text` when it was cut short.
    static void explain(QWidget* widget, const QString& text, const QString& shown);
};
