#pragma once

#include <QFont>
#include <QStringList>

class QLabel;

// One row of names fitted to one size, as `FittedText` fits them, and kept until the names, the
// width, the largest size or the font change. The pages bring their names up to date at every
// notice of the processor's settings, several times for one preset; fitting them again each time
// measured every name twice and was 10 of the 14 million instructions of applying a preset.
class FittedRow {
public:
    void fit(const QFont& font, const QStringList& names, int width, int pixelSize);

    int size() const { return _size; }
    // The name at `index` as it is shown: whole, or cut short with "…".
    const QString& shown(int index) const { return _shown[index]; }
    const QString& name(int index) const { return _names[index]; }
    // The label shows the name at `index` at the row's size, with its tooltip when cut short.
    void show(QLabel* label, int index) const;

private:
    QFont _font;
    QStringList _names;
    int _width = -1;
    int _pixelSize = -1;
    int _size = 0;
    QStringList _shown;
};
