#include "ui/routing/input_card.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QEvent>
#include <QImage>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QRegion>
#include <QTest>

#include "core/base/manual_scheduler.h"
#include "ui/shell/theme.h"
#include "widgets/editable_label.h"

namespace {

// Counts the restyles of the widget it watches, and gathers where it was painted.
class Watcher : public QObject {
public:
    int restyles = 0;
    QRegion painted;

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        restyles += event->type() == QEvent::Polish || event->type() == QEvent::StyleChange;
        if (event->type() == QEvent::Paint) {
            painted += static_cast<QPaintEvent*>(event)->region();
        }
        return false;
    }
};

// The brightest pixel of a text on black: the text's colour scaled by how much of the pixel the
// text covers.
QColor ink(const QImage& image) {
    QColor brightest(Qt::black);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const auto colour = image.pixelColor(x, y);
            if (colour.value() > brightest.value()) {
                brightest = colour;
            }
        }
    }
    return brightest;
}

bool isGrey(const QColor& colour) {
    return colour.red() == colour.green() && colour.green() == colour.blue();
}

// When the processor's settings arrive every input card may change its look: the card and its
// polarity box repaint in the new colours without being restyled.
TEST(InputCardTest, ALookChangesByRepaintingOnly) {
    Theme::apply(*qApp);
    QWidget window;
    auto* card = new InputCard(false, &window);
    card->showInput(QStringLiteral("Front L"), false, false);
    window.show();
    QApplication::processEvents();
    Watcher cardEvents, phaseEvents;
    card->installEventFilter(&cardEvents);
    card->phaseBox()->installEventFilter(&phaseEvents);
    // The window shows each new look: whatever changed repaints all of itself.
    const auto repaint = [&cardEvents, &phaseEvents] {
        cardEvents.painted = phaseEvents.painted = QRegion();
        QApplication::processEvents();
    };
    const auto whole = [](const QWidget* widget, const Watcher& events) {
        return (QRegion(widget->rect()) - events.painted).isEmpty();
    };
    const auto edge = [card] { return card->grab().toImage().pixelColor(1, card->height() / 2); };
    const auto phase = [card] { return ink(card->phaseBox()->grab().toImage()); };
    // The usable look lays white at 40 of 255 over the page.
    const auto page = window.palette().window().color();
    const auto lighter = [](int channel) { return channel + (255 - channel) * 40 / 255; };

    EXPECT_EQ(edge(), QColor(0x14, 0x15, 0x18));
    EXPECT_TRUE(isGrey(phase()) && phase().red() <= 0x7a) << phase().name().toStdString();

    card->showInput(QStringLiteral("Front L"), false, true);
    repaint();
    EXPECT_TRUE(whole(card, cardEvents));
    const auto usable = edge();
    EXPECT_NEAR(usable.red(), lighter(page.red()), 1);
    EXPECT_NEAR(usable.blue(), lighter(page.blue()), 1);
    EXPECT_TRUE(isGrey(phase()) && phase().red() > 0x7a) << phase().name().toStdString();

    card->showInput(QStringLiteral("Front L"), true, true);
    repaint();
    EXPECT_TRUE(whole(card->phaseBox(), phaseEvents));
    EXPECT_GT(phase().red(), phase().green() + 100) << phase().name().toStdString();

    // A disabled input shows its polarity grey.
    card->showInput(QStringLiteral("Front L"), true, false);
    repaint();
    EXPECT_TRUE(whole(card, cardEvents));
    EXPECT_TRUE(isGrey(phase()) && phase().red() <= 0x7a) << phase().name().toStdString();
    EXPECT_EQ(edge(), QColor(0x14, 0x15, 0x18));
    EXPECT_EQ(cardEvents.restyles + phaseEvents.restyles, 0);
}

// The whole card is what the user takes hold of: pressing on its name and moving drags the card
// (selecting no text), and the right button there asks for the card's routing menu; renaming
// stays on double-click.
TEST(InputCardTest, ItsNameDragsTheCardAndOpensItsMenu) {
    ManualScheduler clock;
    QWidget window;
    auto* card = new InputCard(true, &window);
    card->showInput(QStringLiteral("Front L"), false, true);
    std::vector<bool> drags;
    int menus = 0;
    InputCard::Actions actions;
    actions.onDrag = [card, &drags](bool dragging) {
        drags.push_back(dragging);
        // The drag waits for the mouse; Escape ends it.
        QCoreApplication::postEvent(
            card, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    };
    actions.targets = [&menus] {
        ++menus;
        return std::vector<InputCard::Target>{};
    };
    card->setActions(std::move(actions));
    window.show();
    QApplication::setActiveWindow(&window);
    auto* name = card->editableName();
    const QPoint start = name->rect().center() - QPoint(12, 0);
    QTest::mousePress(name, Qt::LeftButton, Qt::NoModifier, start);
    QTest::mouseMove(name, start + QPoint(QApplication::startDragDistance() + 8, 0));
    QTest::mouseRelease(name, Qt::LeftButton, Qt::NoModifier, start);
    EXPECT_EQ(drags, (std::vector<bool>{true, false}));
    EXPECT_FALSE(name->hasSelectedText());

    QContextMenuEvent menu(QContextMenuEvent::Mouse, name->rect().center(),
                           name->mapToGlobal(name->rect().center()));
    QApplication::sendEvent(name, &menu);
    EXPECT_EQ(menus, 1);

    QTest::mouseDClick(name, Qt::LeftButton, Qt::NoModifier, name->rect().center());
    EXPECT_TRUE(name->isEditing());
}

}  // namespace
