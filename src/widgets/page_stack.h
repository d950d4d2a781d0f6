#pragma once

#include <QWidget>
#include <vector>

#include "widgets/hidden_page_painter.h"

// Pages on top of each other, one shown at a time, each filling the stack. Unlike a stacked
// layout it does not switch the updates of every page off and on around a switch: that walks
// every widget of every page, hidden ones too, and took longer than drawing the new page. The
// pages not shown yet are drawn ahead once the stack is on screen and idle, and the hidden pages
// again after a change of language, in which they show texts and glyphs they never drew.
class PageStack : public QWidget {
    Q_OBJECT

public:
    // When the pages not shown yet begin to be drawn ahead: long enough after the window appears
    // for its own first paint and what the user does first, and after a change of language for
    // the hidden pages to have heard of it.
    static constexpr int aheadDelayMs = 500;

    explicit PageStack(QWidget* parent = nullptr);

    // Takes `page` as a child; the first page added is shown.
    void addWidget(QWidget* page);
    int count() const { return static_cast<int>(_pages.size()); }
    QWidget* widget(int index) const;
    int currentIndex() const { return _current; }
    QWidget* currentWidget() const { return widget(_current); }
    void setCurrentIndex(int index);

    // The largest of the pages', so that the window's size does not follow the page shown.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    std::vector<QWidget*> _pages;
    int _current = -1;
    HiddenPagePainter _ahead;
    bool _shownOnce = false;
};
