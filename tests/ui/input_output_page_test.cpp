/*
 * Tests the input/output routing page as the user meets it: its views of high-level, low-level,
 * digital and mix routes, the slave box, the edit history and the names in both languages. The
 * fixture shows a window and builds the page on it only when first asked, so a test can set up the
 * static DataCenter store first. A FrameRecorder takes the place of the link and keeps every frame
 * the page sends, and each edit goes as one step into the EditHistory. Because the store is static
 * and outlives each test, the tests reset its fields themselves or restore it at their end.
 */
#include "ui/routing/input_output_page.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDragEnterEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QUndoStack>
#include <functional>

#include "core/models/device.h"
#include "core/models/mix.h"
#include "core/models/noise.h"
#include "core/store/data_center.h"
#include "link/bluetooth_le_communicator.h"
#include "support/frame_recorder.h"
#include "support/ui_fixture.h"
#include "ui/common/edit_history.h"
#include "ui/common/locale_setting.h"
#include "ui/routing/drop_area.h"
#include "ui/routing/empty_slot.h"
#include "ui/routing/input_card.h"
#include "ui/routing/mix_fragment.h"
#include "ui/routing/output_card.h"
#include "ui/routing/output_columns.h"
#include "ui/routing/route_card.h"
#include "ui/routing/route_drag.h"
#include "ui/routing/route_fragment.h"
#include "widgets/check_button.h"
#include "widgets/click_button.h"
#include "widgets/confirm_dialog.h"
#include "widgets/level_tuning_digit_box.h"
#include "widgets/tuning_digit_box.h"

namespace {

// Public, so that the table's cases can reach the page.
class InputOutputPageTest : public UiTest {
public:
    // Every test starts with routes editable, no frames recorded and an active window of 1600 by
    // 900 on screen; being on screen is what lets a view count as out of sight.
    InputOutputPageTest() {
        BluetoothLECommunicator::instance();
        link = std::make_unique<FrameRecorder>();
        DataCenter::routeEditable = true;
        window.resize(1600, 900);
        window.show();
        QApplication::setActiveWindow(&window);
    }

    // Builds the page after the test has set the store up.
    InputOutputPage& page() {
        // The page is built on the first call and kept until rebuild(), so it reads the store as
        // it stands at that moment.
        if (!_page) {
            _page = std::make_unique<InputOutputPage>(history, &window);
            _page->resize(1600, 800);
            _page->show();
        }
        return *_page;
    }
    void rebuild() { _page.reset(); }
    RouteFragment& view(int kind) { return *page().routeView(kind); }
    MixFragment& mix() { return *page().mixFragment(); }
    // Returns the first visible ConfirmDialog under the window, or nullptr when none is open;
    // hidden dialogs left over from earlier answers are skipped.
    ConfirmDialog* openDialog() const {
        for (auto* dialog : window.findChildren<ConfirmDialog*>()) {
            if (dialog->isVisible()) {
                return dialog;
            }
        }
        return nullptr;
    }

    // The page sends through this recorder, and tests count its frames to tell whether a change
    // reached the processor.
    std::unique_ptr<FrameRecorder> link;
    EditHistory history;
    QWidget window;

private:
    // Declared last, so it is destroyed first: the page is deleted while the window it sits in and
    // the history it writes to still exist, and it leaves the window's children before the window
    // would delete it.
    std::unique_ptr<InputOutputPage> _page;
};

// One row of the table: setUp changes the store before the page exists, act drives the page, and
// check reads the page and the store.
struct PageCase {
    const char* name;
    std::function<void()> setUp;
    std::function<void(InputOutputPageTest&)> act;
    std::function<void(InputOutputPageTest&)> check;
};

// The rules of the page and its views, each as the user meets them.
TEST_F(InputOutputPageTest, TheRulesOfThePage) {
    // Each case runs on a fresh store and a fresh page, so no case depends on those before it.
    const std::vector<PageCase> cases = {
        {"protocol 1 mixes in the dialog, not in a view", [] { DataCenter::protocolVersion = 1; },
         [](auto&) {},
         [](auto& t) {
             EXPECT_FALSE(t.page().tab(InputOutputPage::mixView)->isEnabled());
             EXPECT_TRUE(t.page().mixingButton()->isEnabled());
         }},
        {"later protocols mix in a view, not in the dialog",
         [] { DataCenter::protocolVersion = 3; }, [](auto&) {},
         [](auto& t) {
             EXPECT_TRUE(t.page().tab(InputOutputPage::mixView)->isEnabled());
             EXPECT_FALSE(t.page().mixingButton()->isEnabled());
         }},
        {"the noise gate follows the view without sending, the mix view edits the third",
         [] {
             // The low-level view's gate reads noises[1] and the mix view's reads noises[2];
             // distinct values show which one the box follows.
             DataCenter::activeMode.noises[1].value = -70;
             DataCenter::activeMode.noises[2].value = -80;
         },
         [](auto& t) {
             t.page()._changeTab(InputOutputPage::lowLevelView);
             EXPECT_EQ(t.page().thresholdBox()->value(), -70);
             // Only changing tabs has happened so far, so an empty recorder shows that following
             // the view sends nothing.
             EXPECT_TRUE(t.link->frames.empty());
             t.page()._changeTab(InputOutputPage::mixView);
             EXPECT_EQ(t.page().thresholdBox()->value(), -80);
             t.page().thresholdBox()->setFocus();
             t.page().thresholdBox()->field()->selectAll();
             QTest::keyClicks(t.page().thresholdBox()->field(), "-60");
             QTest::keyClick(t.page().thresholdBox()->field(), Qt::Key_Return);
         },
         [](auto&) {
             // The edit typed in the mix view lands in noises[2] and leaves noises[1] at -70.
             EXPECT_EQ(DataCenter::activeMode.noises[2].value, -60);
             EXPECT_EQ(DataCenter::activeMode.noises[1].value, -70);
         }},
        {"dropping on an output the processor leaves out is refused",
         [] { DataCenter::masks[1] = 0xFFFF & ~(1 << 5); },
         [](auto& t) {
             // Acceptance is asked while dragging, as it would be during a real drag.
             auto* low = t.view(1).columns();
             low->setDragging(true);
             EXPECT_FALSE(low->willAccept(5, QStringLiteral("3")));
             EXPECT_TRUE(low->willAccept(6, QStringLiteral("3")));
         },
         [](auto& t) {
             auto* columns = t.view(1).columns();
             // Still dragging, an open output shows the red frame while the refused one shows
             // none.
             EXPECT_EQ(columns->dropArea(5)->frame(), DropArea::Frame::none);
             EXPECT_EQ(columns->dropArea(6)->frame(), DropArea::Frame::red);
             // The card's menu offers the 15 outputs that the mask leaves open.
             EXPECT_TRUE(t.view(1).inputCard(3)->targets().size() == 15);
         }},
        {"where routes cannot be edited only the slots can still be emptied",
         [] { DataCenter::routeEditable = false; },
         [](auto& t) { t.mix().slotCard(2)->removeButton()->click(); },
         [](auto& t) {
             auto& high = t.view(0);
             EXPECT_FALSE(high.inputCard(0)->phaseBox()->isEnabled());
             EXPECT_TRUE(high.inputCard(0)->targets().empty());
             auto* card = high.columns()->routeCard(0, 0);
             ASSERT_NE(card, nullptr);
             EXPECT_FALSE(card->levelBox()->isEnabled());
             EXPECT_FALSE(card->removeButton()->isEnabled());
             // The slot removal went through even though routes could not be edited.
             EXPECT_EQ(Mix::inputOfMix(2), noneCode);
         }},
        {"the store's default mix routes are shown", [] {}, [](auto&) {},
         [](auto& t) {
             auto* columns = t.mix().columns();
             // In the default store, mix input 0 is routed to the even outputs 0, 6, 8, 10, 12 and
             // 14, and input 1 to the odd ones from 1; nothing joins input 0 and output 1.
             for (const int output : {0, 6, 8, 10, 12, 14}) {
                 ASSERT_NE(columns->routeCard(0, output), nullptr) << output;
                 EXPECT_TRUE(columns->routeCard(0, output)->isVisibleTo(&t.mix()));
             }
             for (const int output : {1, 7, 9, 11, 13, 15}) {
                 ASSERT_NE(columns->routeCard(1, output), nullptr) << output;
             }
             EXPECT_EQ(columns->routeCard(0, 1), nullptr);
         }},
        {"an input already in a slot does not fill another",
         [] { DataCenter::activeMode.mixMap[4] = noneCode; },
         [](auto& t) {
             // Input 4 already fills slot 4, so dropping it on slot 2 must leave the slots as they
             // were.
             t.mix().setDraggingInput(true);
             t.mix().dropOnSlot(4, 2);
             t.mix().setDraggingInput(false);
         },
         [](auto&) { EXPECT_EQ(DataCenter::activeMode.mixMap[4], noneCode); }},
        {"a slot card dropped on an empty slot changes nothing",
         [] { DataCenter::activeMode.mixMap[4] = noneCode; },
         [](auto& t) {
             t.mix().setDraggingSlot(true);
             t.mix().dropOnSlot(4, 1);
             t.mix().setDraggingSlot(false);
         },
         [](auto&) { EXPECT_EQ(DataCenter::activeMode.mixMap[4], noneCode); }},
        {"a high-level input dropped on an output of the mix view makes no route", [] {},
         [](auto& t) {
             t.mix().setDraggingInput(true);
             // The payload of a high-level input drag, dropped on output 3 of the mix columns.
             const auto input = RouteDrag::data(RouteDrag::Kind::input, 4);
             t.mix().columns()->drop(3, input.get());
         },
         [](auto&) { EXPECT_EQ(DataCenter::activeMode.mixRoutes[0][3], 0); }},
        {"the mixing button switches on with both shares at 255",
         [] {
             // The first value is the switch and the other two are the shares; starting from {0,
             // 40, 60}, one click must give {1, 255, 255}.
             DataCenter::activeMode.frequencyMix = {0, 40, 60};
         },
         [](auto& t) { t.mix().mixingButton()->click(); },
         [](auto& t) {
             EXPECT_EQ(DataCenter::activeMode.frequencyMix, (std::array<int, 3>{1, 255, 255}));
             EXPECT_EQ(t.mix().mixingButton()->text(), "On");
         }},
        {"the selected output is the same in every view", [] {},
         [](auto& t) { QTest::mouseClick(t.view(2).columns()->outputCard(7), Qt::LeftButton); },
         [](auto& t) {
             EXPECT_EQ(DataCenter::selectedOutput, 7);
             EXPECT_TRUE(t.view(0).columns()->outputCard(7)->property("selected").toBool());
             EXPECT_TRUE(t.mix().columns()->outputCard(7)->property("selected").toBool());
             EXPECT_FALSE(t.view(1).columns()->outputCard(0)->property("selected").toBool());
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The store is reset, then the case's setUp runs, and only then is the page rebuilt, so
        // the page is built from the case's store.
        DataCenter::activeMode = ModeModel();
        DataCenter::masks.fill(0xFFFF);
        DataCenter::routeEditable = true;
        DataCenter::selectedOutput = 0;
        c.setUp();
        rebuild();
        c.act(*this);
        c.check(*this);
        // Frames are cleared so that no case sees those of the one before it.
        link->frames.clear();
    }
}

TEST_F(InputOutputPageTest, SlaveModeIsSetOnlyAfterItIsConfirmed) {
    struct Case {
        const char* name;
        std::function<void(ConfirmDialog&)> answer;
        bool slave;
    };
    // Three ways of answering the dialog; only OK sets slave mode and sends one frame.
    for (const auto& [name, answer, slave] :
         {Case{"OK", [](ConfirmDialog& d) { d.okButton()->click(); }, true},
          Case{"Cancel", [](ConfirmDialog& d) { d.cancelButton()->click(); }, false},
          Case{"a click beside it", [](ConfirmDialog& d) { d.reject(); }, false}}) {
        SCOPED_TRACE(name);
        // Each round starts unchecked, with the page notified of the reset store and no frames
        // recorded.
        DataCenter::bluetoothSlave = false;
        Device::notify();
        link->frames.clear();
        page().slaveBox()->click();
        // The click only opens the dialog; the store stays unchanged until the answer.
        EXPECT_FALSE(DataCenter::bluetoothSlave);
        auto* dialog = openDialog();
        ASSERT_NE(dialog, nullptr);
        answer(*dialog);
        QApplication::processEvents();
        EXPECT_EQ(DataCenter::bluetoothSlave, slave);
        // After a refusal the box must go back to unchecked, not stay as the click left it.
        EXPECT_EQ(page().slaveBox()->isChecked(), slave);
        EXPECT_EQ(link->frames.size(), slave ? 1U : 0U);
    }
    DataCenter::bluetoothSlave = true;
    Device::notify();
    link->frames.clear();
    // Unchecking takes effect at once and sends a single frame.
    page().slaveBox()->click();  // clearing it needs no confirmation
    EXPECT_FALSE(DataCenter::bluetoothSlave);
    EXPECT_EQ(openDialog(), nullptr);
    EXPECT_EQ(link->frames.size(), 1U);
}

// Input 3 of the low-level view on output 5: by the drop handling, by the events of a drop, and
// through the card's menu, each sets that one cell to 100 and is one step of the history.
TEST_F(InputOutputPageTest, ARouteIsMadeByADropOrThroughTheMenuAndChangesOneCell) {
    // The whole mode is compared, so any change beyond the one cell fails the test.
    const auto before = DataCenter::activeMode;
    auto expectOnlyTheCell = [&before](const char* how) {
        auto expected = before;
        expected.lowLevelRoutes[3][5] = 100;
        EXPECT_EQ(DataCenter::activeMode, expected) << how;
    };
    auto* low = view(1).columns();
    const auto data = RouteDrag::data(RouteDrag::Kind::input, 3);
    low->setDragging(true);
    ASSERT_TRUE(low->willAccept(5, QStringLiteral("3")));
    low->drop(5, data.get());
    low->setDragging(false);
    expectOnlyTheCell("the drop handling");
    // One drop is one step; undoing it must give back the mode exactly as before.
    ASSERT_EQ(history.stack()->count(), 1);
    EXPECT_EQ(history.stack()->text(0), "route of AUX2R to 3R");
    history.undo();
    EXPECT_EQ(DataCenter::activeMode, before);

    // Dropped on the output's name, on its arrow and on its cards: the window gives a drag to the
    // widget under it that takes drops, or to the nearest parent that does.
    auto* card = low->outputCard(5);
    auto* name = card->childAt(card->rect().center());
    for (auto* under :
         std::initializer_list<QWidget*>{name != nullptr ? name : card, low->dropArea(5)}) {
        auto* target = under;
        // Walks up from the widget under the point to the first one that takes drops, as the
        // window does for a real drag.
        while (target != nullptr && !target->acceptDrops()) {
            target = target->parentWidget();
        }
        ASSERT_NE(target, nullptr) << "nothing under the output's name takes a drop";
        // The point is mapped into the target's own coordinates, since the events are sent to the
        // target and not to the widget under it.
        const QPoint at = under->mapTo(target, under->rect().center());
        QDragEnterEvent enter(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        EXPECT_TRUE(enter.isAccepted());
        QDropEvent drop(QPointF(at), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &drop);
        expectOnlyTheCell("the events of a drop");
        // Each round is undone, so the next one starts from the same mode.
        history.undo();
    }

    // The same cell is set through the card's menu by choosing output 5.
    view(1).inputCard(3)->choose(5);
    expectOnlyTheCell("the menu");
}

// A view out of sight is not redrawn at every change of the store; shown, it shows the store as
// it stands before it is painted. The page's window being on screen is what makes a view "out of
// sight": the same views in a window never shown follow at once (the other tests rely on it).
TEST_F(InputOutputPageTest, AViewOutOfSightCatchesUpWhenShown) {
    struct Cell {
        InputOutputPage::View tab;
        int kind;
        RouteFragment* view;
        int row;
        int level;
    };
    // The low-level view gets 60 on input 3 and the digital view 40 on input 0, both on output 5;
    // neither tab is open while the store changes.
    const std::vector<Cell> cells = {{InputOutputPage::lowLevelView, 1, &view(1), 3, 60},
                                     {InputOutputPage::digitalView, 2, &view(2), 0, 40}};
    const auto cardOf = [](const Cell& cell) {
        return cell.view->columns()->routeCard(cell.row, 5);
    };
    for (const auto& cell : cells) {
        ASSERT_FALSE(cell.view->isVisible());
        ASSERT_EQ(cardOf(cell), nullptr);
        // Setting the percentage and refreshing the device stands for a change from the processor
        // while these views are hidden.
        Mix::setPercentage(cell.kind, cell.row, 5, cell.level);
    }
    Device::refresh();
    for (const auto& cell : cells) {
        EXPECT_EQ(cardOf(cell), nullptr) << cell.tab << " redrawn while out of sight";
    }
    for (const auto& cell : cells) {
        // Opening the tab must bring the view up to date before it is painted, with the card
        // present, visible and showing its level.
        page()._changeTab(cell.tab);
        ASSERT_NE(cardOf(cell), nullptr) << cell.tab;
        EXPECT_TRUE(cardOf(cell)->isVisibleTo(cell.view)) << cell.tab;
        EXPECT_EQ(cardOf(cell)->levelBox()->value(), cell.level) << cell.tab;
    }
    // The store is static, so the routes set here are cleared to keep them out of later tests.
    DataCenter::activeMode = ModeModel();
}

TEST_F(InputOutputPageTest, EachChangeOfARouteOrASlotIsOneStep) {
    auto& high = view(0);
    // The default store routes input 0 to output 0 in the high-level view, so that card exists to
    // edit.
    auto* card = high.columns()->routeCard(0, 0);
    ASSERT_NE(card, nullptr);
    auto* level = card->levelBox()->field();
    level->setFocus();
    level->selectAll();
    QTest::keyClicks(level, "60");
    QTest::keyClick(level, Qt::Key_Return);
    EXPECT_EQ(DataCenter::activeMode.highLevelRoutes[0][0], 60);
    card->removeButton()->click();
    EXPECT_EQ(DataCenter::activeMode.highLevelRoutes[0][0], 0);
    // Removing a route hides its card.
    EXPECT_FALSE(card->isVisibleTo(&high));
    // Slot 5 is emptied and then filled with input 9: two steps of the history.
    mix().slotCard(5)->removeButton()->click();
    mix().setDraggingInput(true);
    mix().dropOnSlot(5, 9);
    mix().setDraggingInput(false);
    EXPECT_EQ(DataCenter::activeMode.mixMap[5], 9);
    high.inputCard(1)->phaseBox()->click();
    EXPECT_EQ(DataCenter::activeMode.highLevelInputs[1].phase, 1);

    auto* stack = history.stack();
    // Five edits, five steps, in the order they were made; undoing all five must bring back the
    // default mode.
    ASSERT_EQ(stack->count(), 5);
    EXPECT_EQ(stack->text(0), "level of 1L on 1L");
    EXPECT_EQ(stack->text(1), "removal of 1L from 1L");
    EXPECT_EQ(stack->text(2), "removal of 3R from the mix");
    EXPECT_EQ(stack->text(3), "5R into the mix");
    EXPECT_EQ(stack->text(4), "polarity of 1R");
    for (int step = 0; step < 5; ++step) {
        history.undo();
    }
    EXPECT_EQ(DataCenter::activeMode, ModeModel());
}

// The view of the mix slots and the button that opens frequency mixing are two things: they are
// named apart, in both languages.
TEST_F(InputOutputPageTest, TheMixSlotsAndFrequencyMixingAreNamedApart) {
    // The texts are compared after the locale change has been handled, once in English and once in
    // Chinese.
    for (const bool chinese : {false, true}) {
        chinese ? LocaleSetting::chooseChinese() : LocaleSetting::chooseEnglish();
        QApplication::processEvents();
        EXPECT_NE(page().tab(InputOutputPage::mixView)->text(), page().mixingButton()->text())
            << page().mixingButton()->text().toStdString();
    }
    // English is set back, since the locale setting is kept beyond this test.
    LocaleSetting::chooseEnglish();
}

}  // namespace
