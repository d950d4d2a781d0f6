#include "widgets/page_stack.h"

#include <QEvent>

#include "widgets/keyboard_focus.h"

namespace {

// What a layout would let the page shrink to: its own minimum where it set one.
QSize smallest(const QWidget& page) {
    auto size = page.minimumSizeHint().expandedTo(QSize(0, 0));
    if (page.minimumWidth() > 0) {
        size.setWidth(page.minimumWidth());
    }
    if (page.minimumHeight() > 0) {
        size.setHeight(page.minimumHeight());
    }
    return size;
}

}  // namespace

PageStack::PageStack(QWidget* parent) : QWidget(parent) {}

void PageStack::addWidget(QWidget* page) {
    page->setParent(this);
    page->setGeometry(rect());
    _pages.push_back(page);
    if (_current < 0) {
        _current = 0;
        page->show();
    } else {
        page->hide();
        _ahead.add(page);
    }
    updateGeometry();
}

QWidget* PageStack::widget(int index) const {
    if (index < 0 || index >= count()) {
        return nullptr;
    }
    return _pages[static_cast<std::size_t>(index)];
}

void PageStack::setCurrentIndex(int index) {
    auto* next = widget(index);
    if (next == nullptr || index == _current) {
        return;
    }
    auto* previous = currentWidget();
    _current = index;
    // Hidden with the focus, the page would pass it on along the focus chain to whatever box
    // comes next.
    KeyboardFocus::releaseFrom(previous);
    next->setGeometry(rect());
    _ahead.forget(next);
    next->show();
    previous->hide();
}

QSize PageStack::sizeHint() const {
    QSize size(0, 0);
    for (const auto* page : _pages) {
        size = size.expandedTo(page->sizeHint());
    }
    return size;
}

QSize PageStack::minimumSizeHint() const {
    QSize size(0, 0);
    for (const auto* page : _pages) {
        size = size.expandedTo(smallest(*page));
    }
    return size;
}

// A page whose size hint changed asks its parent to lay out again; without a layout the stack
// passes that on to its own parent.
bool PageStack::event(QEvent* event) {
    if (event->type() == QEvent::LayoutRequest) {
        updateGeometry();
    }
    return QWidget::event(event);
}

void PageStack::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange || !_shownOnce) {
        return;
    }
    for (auto* page : _pages) {
        if (page != currentWidget()) {
            _ahead.add(page);
        }
    }
    _ahead.start(aheadDelayMs);
}

void PageStack::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!_shownOnce) {
        _shownOnce = true;
        _ahead.start(aheadDelayMs);
    }
}

void PageStack::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    for (auto* page : _pages) {
        page->setGeometry(rect());
    }
}
