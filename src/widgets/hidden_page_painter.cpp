#include "widgets/hidden_page_painter.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLayout>
#include <QPixmap>
#include <QWidget>
#include <algorithm>
#include <utility>

#include "core/base/scheduler.h"

namespace {

// A page that was never shown has laid out none of its parts: each does as it is drawn, as the
// page shown would.
void layOut(QWidget& widget) {
    if (auto* layout = widget.layout()) {
        layout->activate();
    }
}

}  // namespace

void HiddenPagePainter::add(QWidget* page) {
    forget(page);
    _parts.push_back({page, page});
}

void HiddenPagePainter::start(int delayMs) {
    ++_run;
    _held = false;
    _schedule(delayMs);
}

void HiddenPagePainter::forget(const QWidget* page) {
    std::erase_if(_parts, [page](const Part& part) { return part.page == page; });
}

void HiddenPagePainter::_schedule(int delayMs) {
    Scheduler::after(delayMs, [this, alive = _lifetime.token(), run = _run] {
        if (!alive.expired() && run == _run) {
            _turn();
        }
    });
}

// A pointer held down is a drag or a click under way, and a dialog open is the user waiting for
// the processor (a download, an import): their work comes first.
bool HiddenPagePainter::_othersFirst() const {
    if (QGuiApplication::mouseButtons() != Qt::NoButton) {
        return true;
    }
    const auto& page = _parts.front().page;
    return page != nullptr && page->window()->property("dialogOpen").toBool();
}

void HiddenPagePainter::_turn() {
    if (!_parts.empty() && _othersFirst()) {
        _held = true;
        _schedule(spacingMs);
        return;
    }
    // The dialog has just closed or the button gone up: the page beneath repaints first.
    if (std::exchange(_held, false)) {
        _schedule(settleMs);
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
        _schedule(spacingMs);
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
