#include "widgets/glyph_warm_up.h"

#include <QElapsedTimer>
#include <QFontMetrics>
#include <QIODevice>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QXmlStreamReader>

namespace {

constexpr double inchesPerMeter = 0.0254;
// The glyph cache keeps a glyph once for each quarter of a pixel it is placed at, and the glyphs
// of a text fall on all four; a glyph placed at 0 exactly is kept apart again, so none is drawn
// there.
constexpr int subPixelPlaces = 4;

}  // namespace

GlyphWarmUp::GlyphWarmUp(QWidget* window, QString characters)
    : QObject(window),
      _window(window),
      _characters(std::move(characters)),
      _passes(window, spacingMs, [this] { return _pass(); }) {
    // Opening the second font and reading its glyphs' outlines is the longest part, far longer
    // than a frame: done before the window is on screen, every later pass is short.
    QFontMetrics(window->font()).horizontalAdvance(_characters);
    if (!_characters.isEmpty()) {
        _passes.start(startDelayMs);
    }
}

QString GlyphWarmUp::charactersOf(QIODevice& translations) {
    if (!translations.isOpen() && !translations.open(QIODevice::ReadOnly)) {
        return {};
    }
    QXmlStreamReader xml(&translations);
    QSet<QChar> seen;
    QString characters;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement() ||
            (xml.name() != QLatin1String("source") && xml.name() != QLatin1String("translation"))) {
            continue;
        }
        // Plural forms are elements inside the translation.
        for (const auto character : xml.readElementText(QXmlStreamReader::IncludeChildElements)) {
            if (!character.isSpace() && !seen.contains(character)) {
                seen.insert(character);
                characters += character;
            }
        }
    }
    return characters;
}

// Fonts as the widgets have them now: a font-size from the style sheet is in the widget's font.
void GlyphWarmUp::_collectFonts() {
    QSet<QFont> seen;
    for (const auto* widget : _window->findChildren<QWidget*>()) {
        const auto& font = widget->font();
        if (!seen.contains(font)) {
            seen.insert(font);
            _fonts.push_back(font);
        }
    }
}

bool GlyphWarmUp::_pass() {
    if (_fonts.empty()) {
        _collectFonts();
        return _fonts.empty();
    }
    _drawPass();
    return _font == _fonts.size();
}

// Draws characters in the current font for one pass, and goes on to the next font after the last
// character.
void GlyphWarmUp::_drawPass() {
    // Opaque like the window's own image, at its resolution and scale, so that the same font
    // sizes and the same form of the glyphs are cached: a point size on an image of another
    // resolution is another size.
    const auto scale = _window->devicePixelRatioF();
    QImage canvas(QSize(64, 64) * scale, QImage::Format_RGB32);
    canvas.setDevicePixelRatio(scale);
    canvas.setDotsPerMeterX(qRound(_window->logicalDpiX() / inchesPerMeter));
    canvas.setDotsPerMeterY(qRound(_window->logicalDpiY() / inchesPerMeter));
    QPainter painter(&canvas);
    painter.setFont(_fonts[_font]);
    QElapsedTimer clock;
    clock.start();
    while (_next < _characters.size() && clock.nsecsElapsed() < IdlePasses::passNs) {
        const QString character(_characters[_next++]);
        for (int place = 0; place < subPixelPlaces; ++place) {
            painter.drawText(QPointF(16 + static_cast<double>(place) / subPixelPlaces, 48),
                             character);
        }
    }
    if (_next == _characters.size()) {
        _next = 0;
        ++_font;
    }
}
