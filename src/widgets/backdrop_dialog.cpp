#include "widgets/backdrop_dialog.h"

#include <algorithm>
#include <utility>

#include <QBackingStore>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QVBoxLayout>

#include "core/base/scheduler.h"
#include "widgets/backdrop_picture.h"
#include "widgets/dark_style.h"
#include "widgets/keyboard_focus.h"
#include "widgets/toast_overlay.h"

namespace {

const QColor dimming = DarkStyle::colour(DarkStyle::Colour::dimming);

}  // namespace

BackdropDialog::BackdropDialog(QWidget* window, QSize panelSize, bool dismissible)
    : QDialog(window),
      _panel(new QWidget(this)),
      _content(new QVBoxLayout(_panel)),
      _dismissible(dismissible) {
    // A sub-window is not a window, but Tab and Shift+Tab cycle inside it.
    setWindowFlags(Qt::SubWindow);
    _panel->setObjectName(QStringLiteral("dialogPanel"));
    _panel->setAttribute(Qt::WA_StyledBackground);
    _panel->setFixedSize(panelSize);
    _content->setContentsMargins(16, 12, 16, 12);
    if (window != nullptr) {
        window->installEventFilter(this);
    }
}

void BackdropDialog::present() {
    _cover();
    setResult(0);
    show();
    raise();
    // Messages stay above every dialog, this one included.
    if (auto* window = parentWidget()) {
        if (auto* toasts =
                window->findChild<ToastOverlay*>(QString(), Qt::FindDirectChildrenOnly)) {
            toasts->raise();
        }
    }
    if (focusWidget() == nullptr || !isAncestorOf(focusWidget())) {
        setFocus(Qt::OtherFocusReason);
    }
}

// A closing dialog does not pass its focus on along the chain into the page behind it.
void BackdropDialog::setVisible(bool visible) {
    if (!visible) {
        KeyboardFocus::releaseFrom(this);
        _dropPicture(true);
    } else if (!isVisible()) {
        _takePicture();
    }
    QDialog::setVisible(visible);
    _announce();
}

void BackdropDialog::acceptAfterAFrame() {
    Scheduler::after(closeDelayMs, [this, alive = _lifetime.token()] {
        if (!alive.expired() && isVisible()) {
            accept();
        }
    });
}

bool BackdropDialog::isOpenIn(const QWidget* window) {
    const auto dialogs =
        window->findChildren<BackdropDialog*>(QString(), Qt::FindDirectChildrenOnly);
    return std::any_of(dialogs.begin(), dialogs.end(),
                       [](const BackdropDialog* dialog) { return dialog->isVisible(); });
}

// The backdrop follows the size of the window it covers, below the part the window keeps for
// itself ("backdropTop": its title bar).
void BackdropDialog::_cover() {
    if (auto* window = parentWidget()) {
        setGeometry(BackdropPicture::areaOver(window));
    }
}

// The window learns through a property whether a dialog covers it (a change of a property is an
// event the window's controls can watch).
void BackdropDialog::_announce() {
    if (auto* window = parentWidget()) {
        window->setProperty("dialogOpen", isOpenIn(window));
    }
}

// The window's back buffer holds what was last painted: the page as it stands once the paints
// still waiting have been done. Taken only when that buffer is a plain image of the whole window.
void BackdropDialog::_takePicture() {
    _dropPicture(false);
    auto* top = window();
    if (top == this || !top->isVisible() || top->backingStore() == nullptr) {
        return;
    }
    const auto covered = _coveredArea();
    _picture = BackdropPicture::handedOver(top, covered);
    if (_picture.isNull()) {
        QCoreApplication::sendPostedEvents(top, QEvent::UpdateRequest);
        const auto* buffer = BackdropPicture::backBuffer(top);
        if (buffer == nullptr || !buffer->rect().contains(covered)) {
            return;
        }
        _picture = BackdropPicture::take(top, *buffer, covered, dimming);
    }
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// Where the backdrop lies, in the pixels of the window's back buffer. A picture always matches
// it: a new size of the backdrop or of the window drops the picture.
QRect BackdropDialog::_coveredArea() const {
    const auto* top = window();
    const auto scale = top->devicePixelRatioF();
    return {mapTo(top, QPoint(0, 0)) * scale, size() * scale};
}

// The picture goes to a dialog opening next when `toNext` (this one is closing), otherwise back
// to the window as memory only (the page beneath has changed).
void BackdropDialog::_dropPicture(bool toNext) {
    if (_picture.isNull()) {
        return;
    }
    auto picture = std::exchange(_picture, QImage());
    if (toNext) {
        BackdropPicture::handOver(window(), std::move(picture), _coveredArea());
    } else {
        BackdropPicture::giveBack(window(), std::move(picture));
    }
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    update();
}

void BackdropDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        _dropPicture(false);
    }
    QDialog::changeEvent(event);
}

bool BackdropDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        _dropPicture(false);
        _cover();
    }
    return QDialog::eventFilter(watched, event);
}

void BackdropDialog::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    if (_picture.size() != size() * devicePixelRatioF()) {
        _dropPicture(false);
    }
    _centrePanel();
}

void BackdropDialog::setPanelSize(QSize size) {
    _panel->setFixedSize(size);
    _centrePanel();
}

void BackdropDialog::_centrePanel() {
    _panel->move((width() - _panel->width()) / 2, (height() - _panel->height()) / 2);
}

void BackdropDialog::keyPressEvent(QKeyEvent* event) {
    if (!_dismissible && event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
    // Keys the dialog does not use stop here: the page behind must not see them.
    event->accept();
}

void BackdropDialog::mousePressEvent(QMouseEvent* event) {
    if (_dismissible && !_panel->geometry().contains(event->position().toPoint())) {
        reject();
        return;
    }
    QDialog::mousePressEvent(event);
}

void BackdropDialog::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (_picture.isNull()) {
        painter.fillRect(rect(), dimming);
        return;
    }
    const auto scale = devicePixelRatioF();
    for (const auto& area : event->region()) {
        painter.drawImage(area, _picture,
                          QRectF(QPointF(area.topLeft()) * scale, QSizeF(area.size()) * scale));
    }
}
