/*
 * Holds back language changes from watched pages that are hidden and keeps those pages in a list.
 * Each one later gets a language change of its own, either when it is shown or one page per
 * scheduled callback. The filter swallows the change for hidden pages, and `_delivering` lets the
 * resent event through. Pages deleted in the meantime drop out through their guarded pointers.
 */
#include "widgets/lazy_retranslation.h"

#include <QCoreApplication>
#include <QEvent>
#include <algorithm>
#include <utility>

#include "core/base/scheduler.h"

LazyRetranslation::LazyRetranslation(QObject* parent) : QObject(parent) {}

void LazyRetranslation::watch(QWidget* page) {
    page->installEventFilter(this);
}

bool LazyRetranslation::_isBehind(const QWidget* page) const {
    return std::find(_behind.begin(), _behind.end(), page) != _behind.end();
}

bool LazyRetranslation::eventFilter(QObject* watched, QEvent* event) {
    auto* page = qobject_cast<QWidget*>(watched);
    // While `_catchUp` resends the event, the filter must let it through: caught again, it would
    // put a hidden page back in the list instead of translating it.
    if (page == nullptr || _delivering) {
        return false;
    }
    if (event->type() == QEvent::Show && _isBehind(page)) {
        // Before the page is painted, so that it never shows the old language.
        _catchUp(page);
        return false;
    }
    if (event->type() != QEvent::LanguageChange || page->isVisible()) {
        return false;
    }
    if (!_isBehind(page)) {
        _behind.emplace_back(page);
    }
    _scheduleCatchUp();
    return true;
}

void LazyRetranslation::_scheduleCatchUp() {
    // Only one callback is due at a time, and each one schedules the next while pages remain.
    if (std::exchange(_scheduled, true)) {
        return;
    }
    Scheduler::after(catchUpSpacingMs, [this, alive = _lifetime.token()] {
        if (alive.expired()) {
            return;
        }
        _scheduled = false;
        std::erase_if(_behind, [](const QPointer<QWidget>& page) { return page.isNull(); });
        if (_behind.empty()) {
            return;
        }
        _catchUp(_behind.front());
        if (!_behind.empty()) {
            _scheduleCatchUp();
        }
    });
}

void LazyRetranslation::_catchUp(QWidget* page) {
    std::erase(_behind, page);
    _delivering = true;
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(page, &change);
    _delivering = false;
}
