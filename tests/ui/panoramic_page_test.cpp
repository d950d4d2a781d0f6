/*
 * Drives the panoramic page through its frequency fields, bass output selectors, role selectors,
 * option buttons and sliders, and checks what lands in DataCenter::activeMode.panoramic and in the
 * edit history. The fixture builds the page inside a shown, active 1600-wide window, so focus, key
 * clicks and popups behave as they do in the application. Edits reach the shared models, and the
 * page follows those models back after a notify call. Two helpers read a combo box's item model to
 * tell whether a value can be chosen and whether its text is greyed. A plain test then checks the
 * small selector and button widgets on their own, with no page.
 */
#include "ui/surround/panoramic_page.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSlider>
#include <QStandardItemModel>
#include <QTest>
#include <QToolButton>
#include <QUndoStack>

#include <QStyleOptionComboBox>
#include "core/models/d_bass.h"
#include "core/models/device.h"
#include "core/models/surround.h"
#include "core/store/data_center.h"
#include "link/bluetooth_le_communicator.h"
#include "support/frame_recorder.h"
#include "support/ui_fixture.h"
#include "ui/common/edit_history.h"
#include "ui/shell/theme.h"
#include "widgets/bounded_number_field.h"
#include "widgets/channel_selector.h"
#include "widgets/channel_selector2.h"
#include "widgets/dark_style.h"
#include "widgets/level_tuning_digit_box.h"
#include "widgets/option_button.h"
#include "widgets/rich_slider.h"
#include "widgets/rounded_check_button.h"
#include "widgets/toast_overlay.h"
#include "widgets/value_combo_box.h"

namespace {

// Greyed items are recognised by this exact colour in their foreground role, so a theme change to
// dimText moves the expectation with it.
const QColor grey = DarkStyle::colour(DarkStyle::Colour::dimText);

// Expects the box's model to be a QStandardItemModel and the value to be present among its item
// data; it reads the item's enabled flag, not its colour.
bool selectable(const ValueComboBox& box, int value) {
    const auto* model = qobject_cast<const QStandardItemModel*>(box.model());
    return model->item(box.findData(value))->isEnabled();
}

bool greyText(const ValueComboBox& box, int value) {
    return box.itemData(box.findData(value), Qt::ForegroundRole).value<QColor>() == grey;
}

class PanoramicPageTest : public UiTest {
protected:
    // The communicator singleton is created before the page is built, and the window is made
    // active so that setFocus in confirm gives the line real focus for the typed keys.
    PanoramicPageTest() {
        BluetoothLECommunicator::instance();
        link = std::make_unique<FrameRecorder>();
        window.resize(1600, 900);
        page.resize(1600, 800);
        window.show();
        QApplication::setActiveWindow(&window);
    }

    const DBassModel& bass() const { return DataCenter::activeMode.panoramic.dBass; }
    const SurroundModel& surround() const { return DataCenter::activeMode.panoramic.surround; }

    // Clears the field with select-all and Delete before typing, so an empty text confirms an
    // emptied field; Return is what commits the value.
    void confirm(int field, const char* text) {
        auto* line = page.frequencyField(field)->field();
        line->setFocus();
        line->selectAll();
        QTest::keyClick(line, Qt::Key_Delete);
        QTest::keyClicks(line, text);
        QTest::keyClick(line, Qt::Key_Return);
    }

    std::unique_ptr<FrameRecorder> link;
    EditHistory history;
    QWidget window;
    // Declared after history and window, so it is built with both ready and destroyed before them.
    PanoramicPage page{history, &window};
};

TEST_F(PanoramicPageTest, FrequenciesAreKeptWithinTheirBounds) {
    struct Case {
        int field;
        const char* typed;
        int stored;
        const char* shown;
    };
    // Field 0 is the centre frequency, stored as shown and held to 40..1000, and an empty entry
    // gives 40. Fields 1 and 2 store a tenth of the shown value, rounded: lp 299 stores 30 and
    // shows 300; hp 35 stores 4 and shows 40. Empty gives 5 (50) for lp and 3 (30) for hp.
    const int DBassModel::*fields[] = {&DBassModel::center, &DBassModel::lp, &DBassModel::hp};
    for (const auto& [field, typed, stored, shown] :
         {Case{0, "2000", 1000, "1000"}, Case{0, "10", 40, "40"}, Case{0, "", 40, "40"},
          Case{1, "", 5, "50"}, Case{1, "299", 30, "300"}, Case{2, "", 3, "30"},
          Case{2, "35", 4, "40"}}) {
        SCOPED_TRACE(std::string("field ") + std::to_string(field) + " typed " + typed);
        confirm(field, typed);
        EXPECT_EQ(bass().*fields[field], stored);
        EXPECT_EQ(page.frequencyField(field)->field()->text(), shown);
    }
}

// Output 3, once taken by the first selector, stays listed in the second but disabled and grey,
// while the first selector can still choose it.
TEST_F(PanoramicPageTest, TheTwoBassOutputsNeverMeet) {
    auto* first = page.bassSelector(0);
    auto* second = page.bassSelector(1);
    first->activated(first->findData(3));
    EXPECT_EQ(bass().ch1, 3);
    EXPECT_FALSE(selectable(*second, 3));
    EXPECT_TRUE(greyText(*second, 3));
    EXPECT_TRUE(selectable(*first, 3));
    second->activated(second->findData(7));
    EXPECT_FALSE(selectable(*first, 7));
    EXPECT_EQ(bass().ch2, 7);
}

// Role 4 is accepted on every output, and surround().channel is read 1-based. Option button 2
// toggles mode between 0 and 1, showing "Movie" for 1. A new output name only reaches the page
// after Device::notify, and then it shows both on the label and in each bass selector's item for
// that output.
TEST_F(PanoramicPageTest, RolesOptionsAndNames) {
    for (int output = 0; output < outputCount; ++output) {
        auto* role = page.roleSelector(output);
        role->activated(role->findData(4));
    }
    for (int n = 1; n <= outputCount; ++n) {
        EXPECT_EQ(surround().channel(n), 4) << n;  // every output may be the centre
    }
    page.optionButton(2)->click();
    EXPECT_EQ(surround().mode, 1);
    EXPECT_EQ(page.optionButton(2)->text(), "Movie");
    page.optionButton(2)->click();
    EXPECT_EQ(surround().mode, 0);

    DataCenter::outputNames[2] = "Door";
    Device::notify();
    EXPECT_EQ(page.outputName(2)->text(), "Door");
    for (const int selector : {0, 1}) {
        auto* box = page.bassSelector(selector);
        EXPECT_EQ(box->itemText(box->findData(2)), "Door");
    }
}

// What only the processor's image can hold shows as such, until the user chooses.
TEST_F(PanoramicPageTest, ValuesWithoutATextShowAsUnknown) {
    // Each value lies outside its control's list, so after the notify calls the control shows
    // "Unknown (n)". Once the user chooses, the real value is stored and the unknown entry leaves
    // the harmonic box, which keeps only its two real items.
    DataCenter::activeMode.panoramic.surround.centerOutput = 7;
    DataCenter::activeMode.panoramic.dBass.harmMode = 9;
    DataCenter::activeMode.panoramic.surround.ch3 = 12;
    Surround::notify();
    DBass::notify();
    EXPECT_EQ(page.optionButton(0)->text(), "Unknown (7)");
    EXPECT_EQ(page.harmonicModeBox()->currentText(), "Unknown (9)");
    EXPECT_EQ(page.roleSelector(2)->currentText(), "Unknown (12)");
    page.optionButton(0)->click();
    EXPECT_EQ(surround().centerOutput, 0);
    page.harmonicModeBox()->activated(1);
    EXPECT_EQ(bass().harmMode, 1);
    EXPECT_EQ(page.harmonicModeBox()->count(), 2);
}

// Values set while the slider is held make one history step holding only the last value, 35; the
// plus button adds a second. Undoing both returns effect to 0.
TEST_F(PanoramicPageTest, ASliderHeldAndMovedIsOneStep) {
    auto* slider = page.surroundSlider(0)->slider();
    slider->setSliderDown(true);
    for (const int value : {10, 20, 35}) {
        slider->setValue(value);
    }
    slider->setSliderDown(false);
    EXPECT_EQ(surround().effect, 35);
    page.surroundSlider(0)->plusButton()->click();
    EXPECT_EQ(surround().effect, 36);
    ASSERT_EQ(history.stack()->count(), 2);
    EXPECT_EQ(history.stack()->text(0), "surround effect");
    history.undo();
    history.undo();
    EXPECT_EQ(surround().effect, 0);
}

// The small controls, each with its own rule.
TEST(SmallControls, SelectorsAndButtonsFollowTheirRules) {
    // Output 7, taken elsewhere, is disabled and grey. noneCode stays choosable, and is only
    // greyed when it is in the taken list.
    ChannelSelector selector;
    selector.showChannel(3, {3, 7});
    EXPECT_TRUE(selectable(selector, 3));
    EXPECT_FALSE(selectable(selector, 7));
    EXPECT_TRUE(greyText(selector, 7));
    EXPECT_TRUE(selectable(selector, noneCode));
    EXPECT_FALSE(greyText(selector, noneCode));
    selector.showChannel(3, {3, noneCode});
    EXPECT_TRUE(selectable(selector, noneCode));
    EXPECT_TRUE(greyText(selector, noneCode));

    ChannelSelector2 roles;
    // With an empty list nothing is taken, so every role, noneCode included, is plain and
    // choosable.
    roles.showRole(2, {});
    for (const int role : {noneCode, 0, 1, 2, 3, 4}) {
        EXPECT_FALSE(greyText(roles, role)) << role;
        EXPECT_TRUE(selectable(roles, role)) << role;
    }

    OptionButton option;
    option.setOptions({QStringLiteral("A"), QStringLiteral("B")});
    std::vector<int> reported;
    option.setOnChanged([&](int value) { reported.push_back(value); });
    // setValue reports nothing; only clicks do, each moving to the other of the two options: 1
    // becomes 0 and 0 becomes 1.
    option.setValue(1);
    option.click();
    option.setValue(0);
    option.click();
    EXPECT_EQ(reported, (std::vector<int>{0, 1}));

    RoundedCheckButton round;
    std::optional<bool> pressed;
    round.setOnChanged([&](bool on) { pressed = on; });
    round.setOn(false);
    round.click();
    EXPECT_EQ(pressed, true);
}

}  // namespace
namespace {

// The lists open below their box at full height, each item a row of its own; the value under a
// slider takes typing, held within the slider's range.
TEST_F(PanoramicPageTest, ListsOpenWholeAndSliderValuesTakeTyping) {
    // As the application does: the look first, then the page.
    Theme::apply(*qApp);
    QWidget themedWindow;
    PanoramicPage themed(history, &themedWindow);
    themedWindow.resize(1600, 900);
    themedWindow.show();
    ToastOverlay toasts(&window);
    // A popup hint of 0 from the themed style means each list drops below its box rather than
    // opening over the current item.
    for (QComboBox* box : std::initializer_list<QComboBox*>{
             themed.bassOutputBox(), themed.harmonicModeBox(), themed.roleSelector(0)}) {
        QStyleOptionComboBox option;
        option.initFrom(box);
        EXPECT_EQ(box->style()->styleHint(QStyle::SH_ComboBox_Popup, &option, box), 0);
        box->showPopup();
        QApplication::processEvents();
        auto* view = box->view();
        // The last row fitting in the viewport, with no scroll range, shows that the whole list
        // opens at once.
        const auto last = view->visualRect(box->model()->index(box->count() - 1, 0));
        EXPECT_LE(last.bottom(), view->viewport()->height()) << box->count();
        EXPECT_EQ(view->verticalScrollBar()->maximum(), 0) << box->count();
        box->hidePopup();
    }

    auto* strength = page.bassSlider(0)->valueBox()->field();
    // 200 is held to the slider's maximum of 127 and raises one toast on the fixture window; 50 is
    // in range and is stored as typed.
    for (const auto& [typed, stored] : {std::pair{"200", 127}, {"50", 50}}) {
        strength->setFocus();
        strength->selectAll();
        QTest::keyClicks(strength, typed);
        QTest::keyClick(strength, Qt::Key_Return);
        EXPECT_EQ(bass().strength, stored) << typed;
    }
    EXPECT_EQ(toasts.messages(), QStringList{"Strength limited to 127"});
}

}  // namespace
