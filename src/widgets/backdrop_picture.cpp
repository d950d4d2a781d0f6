#include "widgets/backdrop_picture.h"

#include <QBackingStore>
#include <QEvent>
#include <QPainter>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <utility>

#include "core/base/scheduler.h"

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#endif

namespace {

// A new picture the size of the window is memory new to the process, which the system hands out
// a page at a time as it is first written: some 1,900 pages of 4 KiB at 1920 x 1024, for which
// the first dialog's opening waited 22 ms on a two-core virtual machine. Asked for in pages of
// 2 MiB, the same picture comes in four pieces, under 1 ms there.
constexpr std::size_t largePage = std::size_t{2} << 20;

QImage blankPicture(const QSize& size, QImage::Format format) {
#ifdef Q_OS_LINUX
    const auto rowBytes = static_cast<std::size_t>(size.width()) *
                          static_cast<std::size_t>(QImage::toPixelFormat(format).bitsPerPixel()) /
                          8;
    const auto bytes = (rowBytes * static_cast<std::size_t>(size.height()) + largePage - 1) /
                       largePage * largePage;
    if (rowBytes % 4 == 0 && bytes > 0) {
        if (void* memory = std::aligned_alloc(largePage, bytes)) {
            // Advice only: where large pages are off, the memory comes page by page as before.
            (void)madvise(memory, bytes, MADV_HUGEPAGE);
            return QImage(
                static_cast<uchar*>(memory), size.width(), size.height(),
                static_cast<qsizetype>(rowBytes), format, [](void* kept) { std::free(kept); },
                memory);
        }
    }
#endif
    return {size, format};
}

}  // namespace

BackdropPicture::BackdropPicture(QWidget* window) : QObject(window), _window(window) {
    window->installEventFilter(this);
}

BackdropPicture& BackdropPicture::_of(QWidget* window) {
    if (auto* kept = window->findChild<BackdropPicture*>(QString(), Qt::FindDirectChildrenOnly)) {
        return *kept;
    }
    return *new BackdropPicture(window);
}

void BackdropPicture::makeAheadFor(QWidget* window) {
    _of(window)._makingAhead = true;
}

// Written once, so that the system has handed out every page of it before a dialog needs it.
void BackdropPicture::_makeSpare() {
    if (!_window->isVisible() || _window->property("dialogOpen").toBool()) {
        return;
    }
    const auto* buffer = backBuffer(_window);
    if (buffer == nullptr) {
        return;
    }
    const auto format = buffer->format();
    const auto size = areaOver(_window).size() * _window->devicePixelRatioF();
    if (_spare.size() == size && _spare.format() == format) {
        return;
    }
    // The old memory goes first: the two are never kept at once.
    _spare = QImage();
    _spare = blankPicture(size, format);
    _spare.fill(Qt::black);
}

const QImage* BackdropPicture::backBuffer(QWidget* window) {
    auto* store = window->backingStore();
    const auto* device = store != nullptr ? store->paintDevice() : nullptr;
    if (device == nullptr || device->devType() != QInternal::Image) {
        return nullptr;
    }
    const auto* image = static_cast<const QImage*>(device);
    return image->size() == window->size() * window->devicePixelRatioF() ? image : nullptr;
}

QRect BackdropPicture::areaOver(const QWidget* window) {
    return window->rect().adjusted(0, window->property("backdropTop").toInt(), 0, 0);
}

QImage BackdropPicture::take(QWidget* window, const QImage& buffer, const QRect& area,
                             const QColor& dimming) {
    auto& pictures = _of(window);
    auto picture = std::exchange(pictures._spare, QImage());
    if (picture.size() != area.size() || picture.format() != buffer.format()) {
        picture = blankPicture(area.size(), buffer.format());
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
// closed dialog is only memory then. A window that is being resized gets the memory of its
// picture once it keeps a size.
bool BackdropPicture::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::UpdateRequest && !_handedOver.isNull()) {
        _spare = std::exchange(_handedOver, QImage());
    }
    if (_makingAhead && (event->type() == QEvent::Show || event->type() == QEvent::Resize)) {
        Scheduler::after(settleMs, [this, alive = _lifetime.token(), sizes = ++_sizes] {
            if (!alive.expired() && sizes == _sizes) {
                _makeSpare();
            }
        });
    }
    return QObject::eventFilter(watched, event);
}
