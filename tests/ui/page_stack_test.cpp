#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include <QApplication>
#include <QLineEdit>
#include <QVBoxLayout>

#include "support/ui_fixture.h"
#include "widgets/page_stack.h"

namespace {

using PageStackTest = UiTest;

QWidget* pageOfMinimumSize(int width, int height) {
    auto* page = new QWidget;
    page->setMinimumSize(width, height);
    return page;
}

// The stack is as large as its largest page whichever is shown, only the current page is shown
// and it fills the stack.
TEST_F(PageStackTest, ShowsOnePageAtTheSizeOfTheLargest) {
    QWidget window;
    auto* stack = new PageStack(&window);
    auto* wide = pageOfMinimumSize(400, 100);
    auto* tall = pageOfMinimumSize(200, 300);
    stack->addWidget(wide);
    stack->addWidget(tall);
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(stack);
    window.show();

    EXPECT_EQ(stack->minimumSizeHint(), QSize(400, 300));
    EXPECT_EQ(window.minimumSizeHint(), QSize(400, 300));
    EXPECT_EQ(stack->currentIndex(), 0);
    EXPECT_TRUE(wide->isVisible());
    EXPECT_FALSE(tall->isVisible());

    stack->setCurrentIndex(1);
    window.resize(700, 500);
    EXPECT_EQ(stack->currentWidget(), tall);
    EXPECT_FALSE(wide->isVisible());
    EXPECT_TRUE(tall->isVisible());
    EXPECT_EQ(tall->geometry(), stack->rect());
    EXPECT_EQ(window.minimumSizeHint(), QSize(400, 300));

    stack->setCurrentIndex(5);
    EXPECT_EQ(stack->currentIndex(), 1);
}

// A box with the focus on the page that goes does not pass it along the chain to a box elsewhere:
// the window takes it, as everywhere a box lets the focus go.
TEST_F(PageStackTest, TheFocusLeavesWithTheHiddenPageForTheWindow) {
    QWidget window;
    window.setFocusPolicy(Qt::ClickFocus);
    auto* layout = new QVBoxLayout(&window);
    auto* outside = new QLineEdit(&window);
    auto* stack = new PageStack(&window);
    layout->addWidget(stack);
    layout->addWidget(outside);
    auto* first = new QWidget;
    auto* box = new QLineEdit(first);
    stack->addWidget(first);
    stack->addWidget(new QLineEdit);
    window.show();
    QApplication::setActiveWindow(&window);
    box->setFocus();
    ASSERT_TRUE(box->hasFocus());

    stack->setCurrentIndex(1);
    EXPECT_EQ(QApplication::focusWidget(), &window);
}

// A widget that counts how often it is drawn.
class Counted : public QWidget {
public:
    using QWidget::QWidget;
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

// A page of more widgets than one turn draws in one go, one of them inside a laid-out part.
struct CountedPage {
    QWidget* page = new QWidget;
    std::vector<Counted*> widgets;
    Counted* inner = nullptr;

    CountedPage() {
        auto* layout = new QVBoxLayout(page);
        for (int i = 0; i < 30; ++i) {
            widgets.push_back(new Counted(page));
            layout->addWidget(widgets.back());
        }
        auto* part = new QWidget(page);
        auto* partLayout = new QVBoxLayout(part);
        inner = new Counted(part);
        widgets.push_back(inner);
        partLayout->addWidget(inner);
        layout->addWidget(part);
    }
    bool drawn() const {
        return std::all_of(widgets.begin(), widgets.end(), [](auto* w) { return w->paints > 0; });
    }
    bool untouched() const {
        return std::all_of(widgets.begin(), widgets.end(), [](auto* w) { return w->paints == 0; });
    }
};

// Once the stack is on screen, a page not shown yet is drawn off screen once, laid out as it
// will be shown, so that its first visit costs no more than the next; not while a dialog is open
// over the window, and not a page shown before its turn. A change of language draws them again.
TEST_F(PageStackTest, PagesNotShownYetAreDrawnAheadOnceLaidOut) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* stack = new PageStack(&window);
    layout->addWidget(stack);
    stack->addWidget(new QWidget);
    const CountedPage ahead;
    const CountedPage shown;
    stack->addWidget(ahead.page);
    stack->addWidget(shown.page);
    window.resize(300, 900);
    stack->setCurrentIndex(2);
    stack->setCurrentIndex(0);
    window.setProperty("dialogOpen", true);
    window.show();

    advance(PageStack::aheadDelayMs + 20 * HiddenPagePainter::spacingMs);
    EXPECT_TRUE(ahead.untouched());
    window.setProperty("dialogOpen", false);
    for (int turn = 0; turn < 100 && !ahead.drawn(); ++turn) {
        advance(HiddenPagePainter::spacingMs);
    }
    ASSERT_TRUE(ahead.drawn());
    EXPECT_FALSE(ahead.page->isVisible());
    EXPECT_GT(ahead.inner->width(), 200);
    EXPECT_TRUE(shown.untouched());

    const auto paintedTimes = [&ahead](int times) {
        return std::all_of(ahead.widgets.begin(), ahead.widgets.end(),
                           [times](auto* w) { return w->paints == times; });
    };
    advance(20 * HiddenPagePainter::spacingMs);
    EXPECT_TRUE(paintedTimes(1));

    // In another language the hidden pages have texts they never drew.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(stack, &change);
    advance(PageStack::aheadDelayMs);
    for (int turn = 0; turn < 100 && !paintedTimes(2); ++turn) {
        advance(HiddenPagePainter::spacingMs);
    }
    EXPECT_TRUE(paintedTimes(2));
}

}  // namespace
