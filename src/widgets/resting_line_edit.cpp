#include "widgets/resting_line_edit.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

#include "widgets/one_line_text.h"

namespace {

// The line edit's own margins around its text line.
constexpr int horizontalMargin = 2;
constexpr int verticalMargin = 1;

}  // namespace

RestingLineEdit::RestingLineEdit(QWidget* parent) : QLineEdit(parent) {}

bool RestingLineEdit::drawsItself() const {
    return canRest() && !hasFocus() && !hasSelectedText() && !text().isEmpty() &&
           echoMode() == QLineEdit::Normal && inputMask().isEmpty() &&
           layoutDirection() == Qt::LeftToRight && _layout().fits;
}

void RestingLineEdit::drawRestingFrame(QPainter& painter) const {
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
}

// Where the line edit puts a text that fits: the same contents rectangle, alignment and
// baseline, so that taking the focus moves no pixel.
const RestingLineEdit::Layout& RestingLineEdit::_layout() const {
    if (_cached && _cached->text == text()) {
        return *_cached;
    }
    _cached.emplace();
    auto& layout = *_cached;
    layout.text = text();
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    const auto contents = style()
                              ->subElementRect(QStyle::SE_LineEditContents, &panel, this)
                              .marginsRemoved(textMargins());
    const auto metrics = fontMetrics();
    const int height = metrics.height();
    const auto vertical = alignment() & Qt::AlignVertical_Mask;
    const int top = vertical == Qt::AlignTop ? contents.y() + verticalMargin
                    : vertical == Qt::AlignBottom
                        ? contents.y() + contents.height() - height - verticalMargin
                        : contents.y() + (contents.height() - height + 1) / 2;
    const QRect line(contents.x() + horizontalMargin, top, contents.width() - 2 * horizontalMargin,
                     height);
    // Laid out as the line edit lays out its text, so that a last glyph's ink beyond its advance
    // counts in the width.
    layout.lines = OneLineText::layOut(layout.text, font());
    const auto measured = layout.lines->lineAt(0);
    const int used = qRound(measured.naturalTextWidth()) + 1;
    layout.fits = used <= line.width();
    const auto horizontal = alignment() & Qt::AlignHorizontal_Mask & ~Qt::AlignAbsolute;
    const int scroll = horizontal == Qt::AlignRight     ? used - line.width() + 1
                       : horizontal == Qt::AlignHCenter ? (used - line.width()) / 2
                                                        : 0;
    layout.topLeft = line.topLeft() - QPoint(scroll, qRound(measured.ascent()) - metrics.ascent());
    return layout;
}

void RestingLineEdit::paintEvent(QPaintEvent* event) {
    if (!drawsItself()) {
        QLineEdit::paintEvent(event);
        return;
    }
    const auto& layout = _layout();
    QPainter painter(this);
    drawRestingFrame(painter);
    painter.setPen(palette().text().color());
    layout.lines->draw(&painter, layout.topLeft);
}

void RestingLineEdit::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        _cached.reset();
    }
    QLineEdit::changeEvent(event);
}

void RestingLineEdit::resizeEvent(QResizeEvent* event) {
    _cached.reset();
    QLineEdit::resizeEvent(event);
}

// The line edit finds the character under the mouse from where its last paint put the text: it
// paints once before the click that gave it the focus goes on to place the cursor.
void RestingLineEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    repaint();
}
