#include "widgets/backdrop_picture.h"

#include <QBackingStore>
#include <QElapsedTimer>
#include <QEvent>
#include <QPainter>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <utility>

BackdropPicture::BackdropPicture(QWidget* window)
    : QObject(window),
      _window(window),
      _preparation(window, prepareSpacingMs, [this] { return _preparePass(); }) {
    window->installEventFilter(this);
}

BackdropPicture& BackdropPicture::_of(QWidget* window) {
    if (auto* kept = window->findChild<BackdropPicture*>(QString(), Qt::FindDirectChildrenOnly)) {
        return *kept;
    }
    return *new BackdropPicture(window);
}

void BackdropPicture::prepare(QWidget* window) {
    auto& pictures = _of(window);
    pictures._writtenAhead = true;
    pictures._preparation.start(prepareDelayMs);
}

bool BackdropPicture::isPrepared(QWidget* window) {
    const auto& pictures = _of(window);
    return !pictures._spare.isNull() && pictures._spare.size() == pictures._pictureSize() &&
           pictures._spare.format() == pictures._bufferFormat() &&
           pictures._writtenRows == pictures._spare.height();
}

QRect BackdropPicture::areaOver(const QWidget* window) {
    return window->rect().adjusted(0, window->property("backdropTop").toInt(), 0, 0);
}

QSize BackdropPicture::_pictureSize() const {
    return areaOver(_window).size() * _window->devicePixelRatioF();
}

// The window's back buffer, when it is a plain image, gives the pictures their format.
QImage::Format BackdropPicture::_bufferFormat() const {
    auto* store = _window->backingStore();
    const auto* buffer = store != nullptr ? store->paintDevice() : nullptr;
    if (buffer == nullptr || buffer->devType() != QInternal::Image) {
        return QImage::Format_Invalid;
    }
    return static_cast<const QImage*>(buffer)->format();
}

bool BackdropPicture::_preparePass() {
    const auto format = _bufferFormat();
    if (format == QImage::Format_Invalid || (_spare.isNull() && _taken)) {
        return true;
    }
    const auto size = _pictureSize();
    if (_spare.size() != size || _spare.format() != format) {
        _spare = QImage(size, format);
        _writtenRows = 0;
    }
    QElapsedTimer clock;
    clock.start();
    while (_writtenRows < _spare.height() && clock.nsecsElapsed() < IdlePasses::passNs) {
        auto* row = _spare.scanLine(_writtenRows++);
        std::fill(row, row + _spare.bytesPerLine(), 0);
    }
    return _writtenRows == _spare.height();
}

QImage BackdropPicture::take(QWidget* window, const QImage& buffer, const QRect& area,
                             const QColor& dimming) {
    auto& pictures = _of(window);
    pictures._taken = true;
    pictures._writtenRows = 0;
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
    pictures._writtenRows = pictures._spare.height();
}

// Once the window paints, its back buffer shows the page as it stands: a picture left by a
// closed dialog is only memory then. A window of another size needs a picture of that size.
bool BackdropPicture::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::UpdateRequest && !_handedOver.isNull()) {
        _spare = std::exchange(_handedOver, QImage());
        _writtenRows = _spare.height();
    }
    if (event->type() == QEvent::Resize && _writtenAhead) {
        _preparation.start(prepareDelayMs);
    }
    return QObject::eventFilter(watched, event);
}
