#include "widgets/backdrop_dialog.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

BackdropDialog::BackdropDialog(QWidget* window, QSize panelSize, bool dismissible)
    : QDialog(window, Qt::FramelessWindowHint | Qt::Dialog),
      _panel(new QWidget(this)),
      _content(new QVBoxLayout(_panel)),
      _dismissible(dismissible) {
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowModality(Qt::WindowModal);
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
    open();
}

// The backdrop follows the window it covers.
void BackdropDialog::_cover() {
    if (auto* window = parentWidget()) {
        setGeometry(QRect(window->mapToGlobal(QPoint(0, 0)), window->size()));
    }
}

bool BackdropDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() &&
        (event->type() == QEvent::Move || event->type() == QEvent::Resize)) {
        _cover();
    }
    return QDialog::eventFilter(watched, event);
}

void BackdropDialog::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    _panel->move((width() - _panel->width()) / 2, (height() - _panel->height()) / 2);
}

void BackdropDialog::mousePressEvent(QMouseEvent* event) {
    if (_dismissible && !_panel->geometry().contains(event->position().toPoint())) {
        reject();
        return;
    }
    QDialog::mousePressEvent(event);
}

void BackdropDialog::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0, 0, 0, 138));
}
