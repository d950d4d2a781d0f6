/*
 * Draws the frameless window's own title bar and moves the window for it. The constructor builds
 * the logo, the connection control and three tool buttons, and connects the buttons to the
 * top-level window. It also installs an event filter on that window, so the maximise button
 * follows state changes made anywhere. A left-button drag is handed to the window system when it
 * accepts it; otherwise press, move and release keep an offset and move the window by hand.
 */
#include "ui/shell/title_bar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>
#include <QWindow>

#include "ui/common/icons.h"
#include "ui/shell/connection_control.h"

namespace {

constexpr int barHeight = 56;
constexpr int buttonSize = 40;
constexpr int logoHeight = 40;

}  // namespace

TitleBar::TitleBar(QWidget* parent)
    : QWidget(parent),
      _logo(new QLabel(this)),
      _connection(new ConnectionControl(this)),
      _minimise(makeButton(QStringLiteral("minimiseButton"))),
      _maximise(makeButton(QStringLiteral("maximiseButton"))),
      _close(makeButton(QStringLiteral("closeButton"))) {
    setObjectName(QStringLiteral("titleBar"));
    setAttribute(Qt::WA_StyledBackground);
    setFixedHeight(barHeight);
    setFocusPolicy(Qt::NoFocus);
    _logo->setObjectName(QStringLiteral("logo"));
    // The logo is scaled to 40 pixels high with its aspect ratio kept, and the label takes exactly
    // the scaled image's size.
    const QPixmap logo(QStringLiteral(":/assets/images/logo.png"));
    const auto scaled = logo.scaledToHeight(logoHeight, Qt::SmoothTransformation);
    _logo->setPixmap(scaled);
    _logo->setFixedSize(scaled.size());

    _minimise->setIcon(Icons::minimise(iconColour()));
    _close->setIcon(Icons::close(iconColour()));
    connect(_minimise, &QToolButton::clicked, this, [this] { window()->showMinimized(); });
    connect(_maximise, &QToolButton::clicked, this, [this] { _toggleMaximised(); });
    connect(_close, &QToolButton::clicked, this, [this] { window()->close(); });
    // While the bar has no parent, `window()` is the bar itself; the `ParentChange` case in
    // `changeEvent` installs the filter again on the new top-level window.
    window()->installEventFilter(this);
    // Besides the tooltips, this gives the maximise button its first icon, which the constructor
    // does not set otherwise.
    _retranslate();

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(16, 0, 4, 0);
    layout->setSpacing(4);
    layout->addWidget(_logo);
    layout->addSpacing(24);
    layout->addWidget(_connection);
    layout->addStretch(1);
    layout->addWidget(_minimise);
    layout->addWidget(_maximise);
    layout->addWidget(_close);
}

void TitleBar::_toggleMaximised() {
    auto* top = window();
    // Only the top-level window's state is switched; `eventFilter` then sees the
    // `WindowStateChange` and updates the button.
    top->isMaximized() ? top->showNormal() : top->showMaximized();
}

void TitleBar::_updateMaximise() {
    const bool maximised = window()->isMaximized();
    Icons::show(*_maximise, maximised ? _restoreIcon : _maximiseIcon);
    _maximise->setToolTip(maximised ? tr("Restore") : tr("Maximise"));
}

void TitleBar::_retranslate() {
    _minimise->setToolTip(tr("Minimise"));
    _close->setToolTip(tr("Close"));
    _logo->setToolTip(tr("Double-click the bar to maximise or restore the window"));
    _updateMaximise();
}

// The window's state changes also from outside (the window manager, the double click).
bool TitleBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window() && event->type() == QEvent::WindowStateChange) {
        _updateMaximise();
    }
    return QWidget::eventFilter(watched, event);
}

void TitleBar::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        _retranslate();
    }
    if (event->type() == QEvent::ParentChange) {
        // Reparenting can change which widget `window()` returns, so the filter follows the new
        // top-level window.
        window()->installEventFilter(this);
    }
    QWidget::changeEvent(event);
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
    if (handle != nullptr && handle->startSystemMove()) {
        return;
    }
    // The press point's offset from the frame's corner is kept. A press at (500, 320) with the
    // frame at (400, 300) stores (100, 20), so a later move to (650, 400) puts the frame at (550,
    // 380).
    _dragOffset = event->globalPosition().toPoint() - window()->frameGeometry().topLeft();
}

void TitleBar::mouseMoveEvent(QMouseEvent* event) {
    // Without an offset the move was handed to the window system or never began on this bar, so
    // the base class handles it.
    if (!_dragOffset || !(event->buttons() & Qt::LeftButton)) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    // A maximised window is restored before it follows the mouse, because moving it while
    // maximised would not change where it sits.
    if (window()->isMaximized()) {
        window()->showNormal();
    }
    window()->move(event->globalPosition().toPoint() - *_dragOffset);
}

void TitleBar::mouseReleaseEvent(QMouseEvent* event) {
    // Any button release ends a manual drag.
    _dragOffset.reset();
    QWidget::mouseReleaseEvent(event);
}

void TitleBar::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        // Other buttons' double clicks are dropped without reaching the base class.
        return;
    }
    _toggleMaximised();
}
