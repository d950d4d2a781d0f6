/*
 * Paints a plain one-line label from a kept text layout and leaves every other case to QLabel. The
 * layout is kept together with the text, area and alignment it was made for, and it is made again
 * when any of these differs. Font, style and size changes drop it.
 */
#include "widgets/resting_label.h"

#include <QEvent>
#include <QPainter>

#include "widgets/one_line_text.h"

RestingLabel::RestingLabel(QWidget* parent) : QLabel(parent) {}

bool RestingLabel::_isPlainLine() const {
    const auto& shown = text();
    const bool plain = textFormat() == Qt::PlainText ||
                       (textFormat() == Qt::AutoText && !Qt::mightBeRichText(shown));
    const auto selectable =
        Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard | Qt::TextEditable;
    // Each condition excludes a case left to QLabel; the emptiness test comes first, so `front()`
    // is never called on empty text.
    return plain && !shown.isEmpty() && !wordWrap() && frameWidth() == 0 && indent() <= 0 &&
           (textInteractionFlags() & selectable) == 0 && !(alignment() & Qt::AlignJustify) &&
           !shown.contains(QLatin1Char('\n')) && !shown.front().isSpace() &&
           !shown.isRightToLeft() && (buddy() == nullptr || !shown.contains(QLatin1Char('&')));
}

bool RestingLabel::drawsItself() const {
    return isEnabled() && _isPlainLine() && _layout().fits;
}

// Where the label's style puts one line of text in the label's rectangle: the line laid out
// without a width, placed by the alignment in fractions of a pixel.
const RestingLabel::Layout& RestingLabel::_layout() const {
    const auto area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    // A null `lines` marks the cache as invalid, which is how the change and resize handlers force
    // a new layout.
    if (_cached.lines && _cached.text == text() && _cached.area == area &&
        _cached.alignment == alignment()) {
        return _cached;
    }
    _cached.text = text();
    _cached.area = area;
    _cached.alignment = alignment();
    _cached.lines = OneLineText::layOut(_cached.text, font(), this);
    const auto line = _cached.lines->lineAt(0);
    const qreal width = line.naturalTextWidth();
    const qreal height = line.ascent() + line.descent();
    const auto align = alignment();
    // With AlignBottom, a 20-pixel area and a 14-pixel line give a top of 6; with AlignVCenter the
    // top is 3.
    const qreal top = align & Qt::AlignBottom    ? area.height() - height
                      : align & Qt::AlignVCenter ? (area.height() - height) / 2
                                                 : 0;
    // The text's bounds count a last glyph's ink beyond its advance; the line is placed by its
    // advance.
    const auto place = [&](qreal extent) {
        return align & Qt::AlignRight     ? area.width() - extent
               : align & Qt::AlignHCenter ? (area.width() - extent) / 2
                                          : 0;
    };
    const QRectF bounds(area.x() + place(width), area.y() + top, width, height);
    // Text whose ink would leave the area does not fit, and the label then draws through QLabel.
    _cached.fits = QRectF(area).contains(bounds);
    // Right-aligned in a 100-pixel area with an advance of 40, the line starts 60 pixels from the
    // area's left edge.
    _cached.position = QPointF(area.x() + place(line.horizontalAdvance()), area.y() + top);
    return _cached;
}

void RestingLabel::paintEvent(QPaintEvent* event) {
    if (!drawsItself()) {
        QLabel::paintEvent(event);
        return;
    }
    const auto& layout = _layout();
    QPainter painter(this);
    drawFrame(&painter);
    // Uses the foreground role's brush and keeps the painter's current pen width.
    painter.setPen(QPen(palette().brush(foregroundRole()), painter.pen().widthF()));
    layout.lines->draw(&painter, layout.position);
}

void RestingLabel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        _cached.lines.reset();
    }
    QLabel::changeEvent(event);
}

void RestingLabel::resizeEvent(QResizeEvent* event) {
    _cached.lines.reset();
    QLabel::resizeEvent(event);
}
