/*
 * A proxy style whose drawItemText keeps one text layout per text, font and logical resolution in
 * a hash, and draws it again. drawItemText screens the flags and text with _isPlainLine, then
 * fetches or builds the layout through _kept and places it by the alignment flags. It hands
 * anything disabled-marked, unusual or not fitting to the base style. The hash is dropped whole
 * once it holds keptTexts entries.
 */
#include "widgets/text_keeping_style.h"

#include <QPainter>

#include "widgets/one_line_text.h"

// Hashes every field the key's equality compares, so equal keys always meet.
size_t qHash(const TextKeepingStyle::Key& key, size_t seed) noexcept {
    return qHashMulti(seed, key.text, key.font, key.dpiX, key.dpiY);
}

// Flags that change nothing for one line of left-to-right text without an ampersand or a tab.
bool TextKeepingStyle::_isPlainLine(const QPainter& painter, int flags, const QString& text) {
    // Any flag outside the alignments and these listed ones, word wrap for one, sends the text to
    // the base style.
    const int alignments = Qt::AlignHorizontal_Mask | Qt::AlignVertical_Mask;
    const int harmless = Qt::TextSingleLine | Qt::TextShowMnemonic | Qt::TextHideMnemonic |
                         Qt::TextExpandTabs | Qt::TextForceLeftToRight;
    // AlignJustify lies inside the horizontal mask, so it has to be excluded on its own.
    return (flags & ~(alignments | harmless)) == 0 && !(flags & Qt::AlignJustify) &&
           !text.isEmpty() && !text.front().isSpace() && !text.isRightToLeft() &&
           !text.contains(QLatin1Char('&')) && !text.contains(QLatin1Char('\n')) &&
           !text.contains(QLatin1Char('\t')) && !text.contains(QChar::LineSeparator) &&
           painter.layoutDirection() != Qt::RightToLeft && painter.device() != nullptr;
}

const TextKeepingStyle::Kept& TextKeepingStyle::_kept(const QPainter& painter,
                                                      const QString& text) const {
    const auto* device = painter.device();
    // A layout made at one resolution is never reused at another, since the device's logical DPI
    // is part of the key.
    Key key{text, painter.font(), device->logicalDpiX(), device->logicalDpiY()};
    if (const auto found = _texts.constFind(key); found != _texts.cend()) {
        return *found;
    }
    // At the limit the whole hash is cleared rather than one entry evicted, and texts are then
    // laid out afresh as they come.
    if (_texts.size() >= keptTexts) {
        _texts.clear();
    }
    Kept kept;
    kept.lines = OneLineText::layOut(text, painter.font(), device);
    const auto line = kept.lines->lineAt(0);
    kept.width = line.naturalTextWidth();
    // The height is ascent plus descent, without leading; it is the extent the vertical alignment
    // centres.
    kept.height = line.ascent() + line.descent();
    kept.advance = line.horizontalAdvance();
    return *_texts.insert(std::move(key), std::move(kept));
}

// One line is placed in the rectangle by its alignment, in fractions of a pixel; its bounds count
// a last glyph's ink beyond its advance, but it is placed by its advance.
void TextKeepingStyle::drawItemText(QPainter* painter, const QRect& rect, int flags,
                                    const QPalette& palette, bool enabled, const QString& text,
                                    QPalette::ColorRole textRole) const {
    // Disabled text is drawn like any other unless the style etches or dithers it.
    const bool marksDisabled = !enabled && (proxy()->styleHint(SH_EtchDisabledText) != 0 ||
                                            proxy()->styleHint(SH_DitherDisabledText) != 0);
    if (marksDisabled || !_isPlainLine(*painter, flags, text)) {
        QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
        return;
    }
    const auto& kept = _kept(*painter, text);
    // For a rect 20 high and a text 14 high, AlignVCenter gives a top of 3.
    const qreal top = flags & Qt::AlignBottom    ? rect.height() - kept.height
                      : flags & Qt::AlignVCenter ? (rect.height() - kept.height) / 2
                                                 : 0;
    const auto place = [&](qreal extent) {
        return flags & Qt::AlignRight     ? rect.width() - extent
               : flags & Qt::AlignHCenter ? (rect.width() - extent) / 2
                                          : 0;
    };
    // The ink width decides the fit, and the advance decides the place. Right-aligned in 100, with
    // advance 40 and ink 41, the text is checked from 59 but drawn at 60.
    const QRectF bounds(rect.x() + place(kept.width), rect.y() + top, kept.width, kept.height);
    if (!QRectF(rect).contains(bounds)) {
        QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
        return;
    }
    // The pen is restored afterwards, so the caller's painter is left as it was.
    const QPen saved = painter->pen();
    if (textRole != QPalette::NoRole) {
        // Keeps the pen's width and swaps only its brush for the role's. With NoRole the painter's
        // current pen colours the text.
        painter->setPen(QPen(palette.brush(textRole), saved.widthF()));
    }
    kept.lines->draw(painter, QPointF(rect.x() + place(kept.advance), rect.y() + top));
    painter->setPen(saved);
}
