#include "widgets/entry_field.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>

namespace {

// The line edit's own margins around its text line.
constexpr int horizontalMargin = 2;

}  // namespace

EntryField::EntryField(QWidget* parent) : QLineEdit(parent) {}

void EntryField::setFrameColor(const QColor& color) {
    _frameColor = color;
    update();
}

bool EntryField::drawsItself() const {
    return _frameColor.isValid() && !hasFocus() && !hasSelectedText() && !text().isEmpty() &&
           echoMode() == QLineEdit::Normal && layoutDirection() == Qt::LeftToRight &&
           _layout().fits;
}

// Where the line edit puts an unfocused text that fits: the same contents rectangle, centring
// and baseline, so that taking the focus moves no pixel.
const EntryField::Layout& EntryField::_layout() const {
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
    const int top = vertical == Qt::AlignTop ? contents.y() + 1
                    : vertical == Qt::AlignBottom
                        ? contents.bottom() + 1 - height - 1
                        : contents.y() + (contents.height() - height + 1) / 2;
    const QRect line(contents.x() + horizontalMargin, top, contents.width() - 2 * horizontalMargin,
                     height);
    const int used = metrics.horizontalAdvance(layout.text) + 1;
    layout.fits = used <= line.width();
    const auto horizontal = alignment() & Qt::AlignHorizontal_Mask & ~Qt::AlignAbsolute;
    const int scroll = horizontal == Qt::AlignRight     ? used - line.width() + 1
                       : horizontal == Qt::AlignHCenter ? (used - line.width()) / 2
                                                        : 0;
    layout.topLeft = line.topLeft() - QPoint(scroll, 0);
    layout.glyphs = QStaticText(layout.text);
    layout.glyphs.setTextFormat(Qt::PlainText);
    layout.glyphs.prepare(QTransform(), font());
    return layout;
}

void EntryField::paintEvent(QPaintEvent* event) {
    if (!drawsItself()) {
        QLineEdit::paintEvent(event);
        return;
    }
    const auto& layout = _layout();
    QPainter painter(this);
    painter.fillRect(rect(), _frameColor);
    painter.fillRect(rect().adjusted(1, 1, -1, -1), palette().base());
    painter.setPen(palette().text().color());
    painter.drawStaticText(layout.topLeft, layout.glyphs);
}

void EntryField::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        _forget();
    }
    QLineEdit::changeEvent(event);
}

void EntryField::resizeEvent(QResizeEvent* event) {
    _forget();
    QLineEdit::resizeEvent(event);
}

// The line edit finds the character under the mouse from where its last paint put the text: it
// paints once before the click that gave it the focus goes on to place the cursor.
void EntryField::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    repaint();
}
