/*
 * Draws a fixed-height title bar for a frameless window: its name on the left, minimise and close
 * buttons on the right. Pressing and dragging moves the window. The window manager does the move
 * when it can. Otherwise the press stores the cursor's offset from the window's corner, each move
 * with the left button held places the window by it, and release clears it. A double click toggles
 * maximised.
 */
#include "ui/title_bar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>
#include <QWindow>

namespace {

constexpr int barHeight = 48;
constexpr int buttonSize = 40;

// Line icons drawn here so they follow the theme's text colour at any pixel ratio.
QIcon lineIcon(const QList<QLineF>& lines) {
    // The lines below use coordinates on this 64 by 64 grid; the buttons show the icon at 20 by
    // 20, so it is scaled down.
    QPixmap pixmap(QSize(64, 64));
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0xE0, 0xE0, 0xE0), 4, Qt::SolidLine, Qt::RoundCap));
    painter.drawLines(lines);
    return QIcon(pixmap);
}

}  // namespace

TitleBar::TitleBar(QWidget* parent)
    : QWidget(parent),
      _title(new QLabel(QStringLiteral("KESTOVAR"), this)),
      _minimise(makeButton(QStringLiteral("minimiseButton"))),
      _close(makeButton(QStringLiteral("closeButton"))) {
    setObjectName(QStringLiteral("titleBar"));
    setAttribute(Qt::WA_StyledBackground);
    setFixedHeight(barHeight);
    setFocusPolicy(Qt::NoFocus);
    _title->setObjectName(QStringLiteral("windowTitle"));

    // Minimise is one horizontal line through the grid's middle; close is two diagonals crossing
    // at its centre, 32,32.
    _minimise->setIcon(lineIcon({QLineF(18, 32, 46, 32)}));
    _minimise->setToolTip(tr("Minimise"));
    _close->setIcon(lineIcon({QLineF(20, 20, 44, 44), QLineF(44, 20, 20, 44)}));
    _close->setToolTip(tr("Close"));
    connect(_minimise, &QToolButton::clicked, this, [this] { window()->showMinimized(); });
    connect(_close, &QToolButton::clicked, this, [this] { window()->close(); });

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(16, 0, 4, 0);
    layout->setSpacing(4);
    layout->addWidget(_title);
    layout->addStretch(1);
    layout->addWidget(_minimise);
    layout->addWidget(_close);
}

QToolButton* TitleBar::makeButton(const QString& objectName) {
    auto* button = new QToolButton(this);
    button->setObjectName(objectName);
    button->setFixedSize(buttonSize, buttonSize);
    button->setIconSize(QSize(20, 20));
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

void TitleBar::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    // The window manager moves the window when it can; offscreen or without a window manager
    // it cannot, and we follow the mouse ourselves.
    auto* handle = window()->windowHandle();
    // When the window manager takes the move, no offset is stored, so later move events go to the
    // base class.
    if (handle != nullptr && handle->startSystemMove()) {
        return;
    }
    // For example, a press at 500,300 over a frame at 400,280 keeps 100,20, so the window follows
    // without jumping its corner under the cursor.
    _dragOffset = event->globalPosition().toPoint() - window()->frameGeometry().topLeft();
}

void TitleBar::mouseMoveEvent(QMouseEvent* event) {
    if (!_dragOffset || !(event->buttons() & Qt::LeftButton)) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    // A maximised window is restored first, then moved.
    if (window()->isMaximized()) {
        window()->showNormal();
    }
    window()->move(event->globalPosition().toPoint() - *_dragOffset);
}

void TitleBar::mouseReleaseEvent(QMouseEvent* event) {
    // With no offset, moves without a fresh press fall through to the base class.
    _dragOffset.reset();
    QWidget::mouseReleaseEvent(event);
}

void TitleBar::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return;
    }
    auto* top = window();
    top->isMaximized() ? top->showNormal() : top->showMaximized();
}
