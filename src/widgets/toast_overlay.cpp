/*
 * A transparent child that covers its window and stacks centred labels in a vertical layout. The
 * overlay built last becomes the static current one, which show reaches. Each message fades in,
 * stays showMs, is marked retiring and fades out, and is deleted fadeMs later. messages lists only
 * the labels not yet retiring. An event filter on the window keeps the overlay at the window's
 * size.
 */
#include "widgets/toast_overlay.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPointer>
#include <QPropertyAnimation>
#include <QVBoxLayout>

#include "core/base/console.h"
#include "core/base/scheduler.h"

namespace {

void fade(QWidget* message, double from, double to) {
    // Each fade installs a fresh effect, and setGraphicsEffect deletes the label's previous one.
    auto* effect = new QGraphicsOpacityEffect(message);
    message->setGraphicsEffect(effect);
    auto* animation = new QPropertyAnimation(effect, "opacity", message);
    animation->setDuration(ToastOverlay::fadeMs);
    animation->setStartValue(from);
    animation->setEndValue(to);
    // The animation deletes itself when it stops, and as the label's child it also goes with the
    // label.
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

}  // namespace

ToastOverlay::ToastOverlay(QWidget* window) : QWidget(window), _stack(new QVBoxLayout(this)) {
    setObjectName(QStringLiteral("toastOverlay"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    _stack->setAlignment(Qt::AlignCenter);
    _stack->setSpacing(8);
    window->installEventFilter(this);
    setGeometry(window->rect());
    // Whichever overlay was built last is the one show uses.
    _current = this;
}

ToastOverlay::~ToastOverlay() {
    // An overlay built later stays current when an earlier one is destroyed.
    if (_current == this) {
        _current = nullptr;
    }
}

void ToastOverlay::show(const QString& text) {
    if (_current != nullptr) {
        _current->showMessage(text);
    }
}

void ToastOverlay::showMessage(const QString& text) {
    // What the user was told stays on the console after the message fades.
    Console::line("Toast: " + text.toStdString());
    auto* message = new QLabel(text, this);
    message->setObjectName(QStringLiteral("toast"));
    message->setAlignment(Qt::AlignCenter);
    message->setLayoutDirection(Qt::LeftToRight);
    _stack->addWidget(message, 0, Qt::AlignHCenter);
    // Raised so the messages sit above any sibling added to the window after the overlay.
    raise();
    QWidget::show();
    fade(message, 0.0, 1.0);
    // The QPointer turns null if the label is destroyed first, so a late timer then does nothing.
    QPointer<QWidget> alive(message);
    Scheduler::after(showMs, [this, alive] {
        if (alive) {
            _retire(alive);
        }
    });
}

void ToastOverlay::_retire(QWidget* message) {
    fade(message, 1.0, 0.0);
    // Marked at once, so messages stops listing the label while it is still fading.
    message->setProperty("retiring", true);
    QPointer<QWidget> alive(message);
    Scheduler::after(fadeMs, [alive] {
        if (alive) {
            alive->deleteLater();
        }
    });
}

QStringList ToastOverlay::messages() const {
    QStringList texts;
    for (const auto* label : findChildren<QLabel*>(QStringLiteral("toast"))) {
        if (!label->property("retiring").toBool()) {
            texts.push_back(label->text());
        }
    }
    return texts;
}

// Messages follow the window when it moves or changes size.
bool ToastOverlay::eventFilter(QObject* watched, QEvent* event) {
    // Only resizes are handled, since as a child the overlay already moves with its window.
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        setGeometry(parentWidget()->rect());
        raise();
    }
    return QWidget::eventFilter(watched, event);
}
