#include <gtest/gtest.h>

#include <QApplication>
#include <QPainter>
#include <QVBoxLayout>

#include "core/base/manual_scheduler.h"
#include "widgets/backdrop_dialog.h"
#include "widgets/backdrop_picture.h"

namespace {

const QColor pageColour(0x80, 0x90, 0xa0);
const QColor cornerColour(0x20, 0xc0, 0x40);

// A page that counts how often it is painted, with a mark in its far corner.
class CountedPage : public QWidget {
public:
    using QWidget::QWidget;
    int paints = 0;
    QColor fill = pageColour;

protected:
    void paintEvent(QPaintEvent*) override {
        ++paints;
        QPainter painter(this);
        painter.fillRect(rect(), fill);
        painter.fillRect(QRect(rect().bottomRight() - QPoint(19, 19), QSize(20, 20)), cornerColour);
    }
};

QColor dimmed(const QColor& colour) {
    QImage pixel(1, 1, QImage::Format_RGB32);
    pixel.fill(colour);
    QPainter(&pixel).fillRect(pixel.rect(), QColor(0, 0, 0, 138));
    return pixel.pixelColor(0, 0);
}

// A window with one page, painted once before a dialog opens over it.
class BackdropDialogTest : public ::testing::Test {
protected:
    BackdropDialogTest() {
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(page);
        window.resize(400, 300);
        window.show();
        QApplication::processEvents();
        // Made once the window is up, as the window makes its dialogs.
        dialog = new BackdropDialog(&window, QSize(100, 60));
    }

    // Opens the dialog and returns how often the page was painted meanwhile.
    int paintsWhile(const std::function<void()>& action) {
        const int before = page->paints;
        action();
        QApplication::processEvents();
        return page->paints - before;
    }

    QWidget window;
    CountedPage* page = new CountedPage(&window);
    BackdropDialog* dialog = nullptr;
};

// Opening the dialog and changes in its panel leave the page unpainted; the backdrop shows the page
// as it was, dimmed as before.
TEST_F(BackdropDialogTest, OpensOverAPictureOfThePage) {
    ASSERT_GT(page->paints, 0);
    EXPECT_EQ(paintsWhile([this] { dialog->present(); }), 0);
    EXPECT_TRUE(dialog->paintsPicture());
    EXPECT_EQ(paintsWhile([this] { dialog->panel()->update(); }), 0);
    const auto shown = window.grab().toImage();
    EXPECT_EQ(shown.pixelColor(10, 10), dimmed(pageColour));
    EXPECT_EQ(shown.pixelColor(shown.width() - 5, shown.height() - 5), dimmed(cornerColour));

    EXPECT_GT(paintsWhile([this] { dialog->reject(); }), 0);
    EXPECT_FALSE(dialog->paintsPicture());
    EXPECT_EQ(window.grab().toImage().pixelColor(10, 10), pageColour);
}

// A new language or another window size changes the page: the backdrop dims the live page again.
TEST_F(BackdropDialogTest, ANewLanguageOrSizeDimsTheLivePage) {
    const std::vector<std::function<void()>> changes{
        [this] {
            QEvent change(QEvent::LanguageChange);
            QApplication::sendEvent(dialog, &change);
        },
        [this] { window.resize(500, 320); },
    };
    for (const auto& change : changes) {
        dialog->present();
        QApplication::processEvents();
        ASSERT_TRUE(dialog->paintsPicture());
        EXPECT_GT(paintsWhile(change), 0);
        EXPECT_FALSE(dialog->paintsPicture());
        EXPECT_EQ(window.grab().toImage().pixelColor(10, 10), dimmed(pageColour));
        dialog->reject();
    }
}

// One dialog leading to the next, before the window paints again: the page is not painted only to
// be dimmed again, and the second backdrop looks like the first. A dialog opening after the
// window painted takes a new picture.
TEST_F(BackdropDialogTest, TheNextDialogKeepsThePictureOfTheOneClosing) {
    dialog->present();
    QApplication::processEvents();
    page->fill = QColor(0x20, 0x30, 0x40);
    auto* next = new BackdropDialog(&window, QSize(120, 80));
    EXPECT_EQ(paintsWhile([&] {
                  dialog->accept();
                  next->present();
              }),
              0);
    EXPECT_TRUE(next->paintsPicture());
    EXPECT_EQ(window.grab().toImage().pixelColor(10, 10), dimmed(pageColour));

    EXPECT_GT(paintsWhile([&] { next->reject(); }), 0);
    EXPECT_EQ(paintsWhile([this] { dialog->present(); }), 0);
    EXPECT_EQ(window.grab().toImage().pixelColor(10, 10), dimmed(page->fill));
}

// A window that makes the memory of its pictures ahead, at each size it keeps, still shows the
// page beneath its dialogs as it is, to the far corner.
TEST_F(BackdropDialogTest, PicturesMadeAheadShowThePageAsItIs) {
    ManualScheduler clock;
    BackdropPicture::makeAheadFor(&window);
    for (const QSize size : {QSize(420, 310), QSize(380, 290)}) {
        window.resize(size);
        QApplication::processEvents();
        clock.advance(BackdropPicture::settleMs);
        dialog->present();
        QApplication::processEvents();
        ASSERT_TRUE(dialog->paintsPicture());
        const auto shown = window.grab().toImage();
        EXPECT_EQ(shown.pixelColor(10, 10), dimmed(pageColour));
        EXPECT_EQ(shown.pixelColor(shown.width() - 5, shown.height() - 5), dimmed(cornerColour));
        dialog->reject();
        QApplication::processEvents();
    }
}

}  // namespace
