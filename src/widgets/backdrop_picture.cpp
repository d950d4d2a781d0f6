#include "widgets/backdrop_picture.h"

#include <QEvent>
#include <QPainter>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <utility>

BackdropPicture::BackdropPicture(QWidget* window) : QObject(window), _window(window) {
    window->installEventFilter(this);
}

BackdropPicture& BackdropPicture::_of(QWidget* window) {
    if (auto* kept = window->findChild<BackdropPicture*>(QString(), Qt::FindDirectChildrenOnly)) {
        return *kept;
    }
    return *new BackdropPicture(window);
}

QRect BackdropPicture::areaOver(const QWidget* window) {
    return window->rect().adjusted(0, window->property("backdropTop").toInt(), 0, 0);
}

QImage BackdropPicture::take(QWidget* window, const QImage& buffer, const QRect& area,
                             const QColor& dimming) {
    auto& pictures = _of(window);
    auto picture = std::exchange(pictures._spare, QImage());
    if (picture.size() != area.size() || picture.format() != buffer.format()) {
        picture = QImage(area.size(), buffer.format());
    }
    picture.setDevicePixelRatio(buffer.devicePixelRatio());
    const auto rowBytes = static_cast<std::size_t>(area.width()) * (buffer.depth() / 8);
    const auto left = static_cast<std::size_t>(area.x()) * (buffer.depth() / 8);
    for (int row = 0; row < area.height(); ++row) {
        const auto* from = buffer.constScanLine(area.y() + row) + left;
        std::copy(from, from + rowBytes, picture.scanLine(row));
    }
    QPainter(&picture).fillRect(picture.rect(), dimming);
    return picture;
}

QImage BackdropPicture::handedOver(QWidget* window, const QRect& area) {
    auto& pictures = _of(window);
    if (pictures._handedOver.isNull() || pictures._handedOverArea != area) {
        return {};
    }
    return std::exchange(pictures._handedOver, QImage());
}

void BackdropPicture::handOver(QWidget* window, QImage picture, const QRect& area) {
    auto& pictures = _of(window);
    pictures._handedOver = std::move(picture);
    pictures._handedOverArea = area;
}

void BackdropPicture::giveBack(QWidget* window, QImage picture) {
    auto& pictures = _of(window);
    pictures._spare = std::move(picture);
}

// Once the window paints, its back buffer shows the page as it stands: a picture left by a
// closed dialog is only memory then.
bool BackdropPicture::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::UpdateRequest && !_handedOver.isNull()) {
        _spare = std::exchange(_handedOver, QImage());
    }
    return QObject::eventFilter(watched, event);
}
