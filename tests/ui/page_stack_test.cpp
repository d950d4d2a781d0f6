#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QVBoxLayout>

#include "widgets/page_stack.h"

namespace {

QWidget* pageOfMinimumSize(int width, int height) {
    auto* page = new QWidget;
    page->setMinimumSize(width, height);
    return page;
}

// The stack is as large as its largest page whichever is shown, only the current page is shown
// and it fills the stack.
TEST(PageStackTest, ShowsOnePageAtTheSizeOfTheLargest) {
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
TEST(PageStackTest, TheFocusLeavesWithTheHiddenPageForTheWindow) {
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

}  // namespace
