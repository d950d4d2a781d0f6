#include "widgets/hidden_page_painter.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLayout>
#include <QPixmap>
#include <QWidget>
#include <algorithm>

namespace {

// A page that was never shown has laid out none of its parts: each does as it is drawn, as the
// page shown would.
void layOut(QWidget& widget) {
    if (auto* layout = widget.layout()) {
        layout->activate();
    }
}

}  // namespace

HiddenPagePainter::HiddenPagePainter(QObject* parent) : QObject(parent) {
    _timer.setSingleShot(true);
    connect(&_timer, &QTimer::timeout, this, &HiddenPagePainter::_turn);
}

void HiddenPagePainter::add(QWidget* page) {
    _parts.push_back({page, page});
}

void HiddenPagePainter::start(int delayMs) {
    _timer.start(delayMs);
}

void HiddenPagePainter::forget(const QWidget* page) {
    std::erase_if(_parts, [page](const Part& part) { return part.page == page; });
}

void HiddenPagePainter::_turn() {
    // A pointer held down is a drag or a click under way: its repaints come first.
    if (QGuiApplication::mouseButtons() != Qt::NoButton) {
        _timer.start(spacingMs);
        return;
    }
    QElapsedTimer clock;
    clock.start();
    while (!_parts.empty() && clock.elapsed() < turnMs) {
        const auto part = _parts.front();
        _parts.pop_front();
        if (part.widget != nullptr && part.page != nullptr && !part.page->isVisible()) {
            _draw(part);
        }
    }
    if (!_parts.empty()) {
        _timer.start(spacingMs);
    }
}

void HiddenPagePainter::_draw(const Part& part) {
    auto& widget = *part.widget;
    if (widget.width() <= 0 || widget.height() <= 0) {
        return;
    }
    const auto inside = widget.findChildren<QWidget*>();
    const bool whole = inside.size() <= partSize;
    layOut(widget);
    if (whole) {
        for (auto* child : inside) {
            layOut(*child);
        }
    }
    const qreal ratio = widget.devicePixelRatioF();
    QPixmap target(widget.size() * ratio);
    target.setDevicePixelRatio(ratio);
    widget.render(&target, {}, {},
                  whole
                      ? QWidget::RenderFlags(QWidget::DrawWindowBackground | QWidget::DrawChildren)
                      : QWidget::RenderFlags(QWidget::DrawWindowBackground));
    if (whole) {
        return;
    }
    // Its children next, in their order, before the rest of the page.
    const auto children = widget.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (!(*it)->isWindow() && (*it)->isVisibleTo(&widget)) {
            _parts.push_front({*it, part.page});
        }
    }
}
