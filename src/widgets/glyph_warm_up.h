#pragma once

#include <QFont>
#include <QObject>
#include <QString>
#include <QWidget>
#include <vector>

#include "widgets/idle_passes.h"

class QIODevice;

// The first time a character is drawn in a font, it is read from the font file and rasterised;
// for the Chinese texts that made the first switch of language the slowest frame of all. Once the
// window has settled after the start, this draws every character of both languages' texts in
// every font the window's widgets use, for a millisecond at a time in passes of the event loop far
// apart, so that a switch either way finds its glyphs ready.
class GlyphWarmUp : public QObject {
    Q_OBJECT

public:
    static constexpr int startDelayMs = 2000;
    static constexpr int spacingMs = 20;

    GlyphWarmUp(QWidget* window, QString characters);

    bool isDone() const { return !_passes.isRunning(); }
    // Every character, once, of the source texts and translations of a translation file; none
    // when it cannot be read.
    static QString charactersOf(QIODevice& translations);

private:
    bool _pass();
    void _drawPass();
    void _collectFonts();

    // The parent: the warm-up goes with it.
    QWidget* _window;
    QString _characters;
    std::vector<QFont> _fonts;
    std::size_t _font = 0;
    qsizetype _next = 0;
    IdlePasses _passes;
};
