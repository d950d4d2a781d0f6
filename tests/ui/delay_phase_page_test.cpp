/*
 * Exercises the delay and phase page, the distances dialog and the impulse alignment dialog
 * against the shared store in DataCenter, checking both what the widgets show and what lands in
 * the store's delays and phases. Each fixture builds one page inside a window that is made active,
 * so that moving focus between fields sends the focus-out that commits typed text. Edits go
 * through one EditHistory, so tests can count its undo stack and undo them. Delays are kept as
 * whole steps of 0.02 ms, and a millisecond of delay is shown as 34 cm of distance.
 */
#include "ui/delay/delay_phase_page.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <QUndoStack>
#include <functional>
#include <map>

#include "core/models/device.h"
#include "core/models/listening_distances.h"
#include "core/models/phase.h"
#include "core/store/data_center.h"
#include "link/bluetooth_le_communicator.h"
#include "support/frame_recorder.h"
#include "support/synthetic_impulse.h"
#include "support/test_folder.h"
#include "support/ui_fixture.h"
#include "ui/common/edit_history.h"
#include "ui/delay/distance_memory.h"
#include "ui/delay/distances_dialog.h"
#include "ui/delay/impulse_alignment_dialog.h"
#include "ui/delay/impulse_memory.h"
#include "widgets/check_button.h"
#include "widgets/click_button.h"
#include "widgets/delay_tuning_digit_box.h"
#include "widgets/toast_overlay.h"

namespace {

class DelayPhasePageTest : public UiTest {
protected:
    DelayPhasePageTest() {
        // The communicator's single instance is made before the recorder is put in place as the
        // link.
        BluetoothLECommunicator::instance();
        link = std::make_unique<FrameRecorder>();
        window.resize(1280, 650);
        page.resize(1280, 600);
        window.show();
        // Qt delivers focus events only to widgets of the active window; without this, the
        // setFocus calls in the tests would not commit a typed value.
        QApplication::setActiveWindow(&window);
    }

    // Members are built in declaration order, so the history and the window exist before the page
    // that takes them, and outlive it.
    std::unique_ptr<FrameRecorder> link;
    EditHistory history;
    QWidget window;
    DelayPhasePage page{history, &window};
};

// One row of the table: which outputs are ticked into a group, the delays to start from, the
// user's action, and the delays to find afterwards; outputs left out of the expectation are not
// checked.
struct PageCase {
    const char* name;
    std::vector<int> ticked;
    std::map<int, int> delays;  // stored steps of 0.02 ms
    std::function<void(DelayPhasePage&)> act;
    std::map<int, int> expected;
};

// The delay page's own rules, each as the user meets them.
TEST_F(DelayPhasePageTest, StepsTypedValuesAndTheLimits) {
    // Worked case: "7.35" is 367.5 steps of 0.02 ms and is stored as 368. The last two cases keep
    // a group member pinned at 1000 steps (20 ms) or at 0 while the other moves by one step.
    const std::vector<PageCase> cases = {
        {"plus with nothing ticked moves that output alone",
         {},
         {},
         [](DelayPhasePage& p) { p.delayBox(3)->plusButton()->click(); },
         {{3, 1}, {2, 0}, {4, 0}}},
        {"plus on a ticked output moves the group",
         {0, 1, 2},
         {},
         [](DelayPhasePage& p) { p.delayBox(1)->plusButton()->click(); },
         {{0, 1}, {1, 1}, {2, 1}, {5, 0}}},
        {"plus on an output that is not ticked moves it alone",
         {0, 1, 2},
         {},
         [](DelayPhasePage& p) { p.delayBox(5)->plusButton()->click(); },
         {{0, 0}, {5, 1}}},
        {"a typed value goes to that output alone",
         {0, 1, 2},
         {},
         [](DelayPhasePage& p) {
             auto* field = p.delayBox(1)->field();
             field->setFocus();
             field->selectAll();
             QTest::keyClicks(field, "7.35");
             // The value is committed by this focus change alone, with no Return pressed.
             p.delayBox(2)->field()->setFocus();  // leaving the field
         },
         {{1, 368}, {0, 0}, {2, 0}}},
        {"a grouped output at 20 ms stays while the others step up",
         {4, 6},
         {{4, 1000}, {6, 10}},
         [](DelayPhasePage& p) { p.delayBox(6)->plusButton()->click(); },
         {{4, 1000}, {6, 11}}},
        {"a grouped output at 0 ms stays while the others step down",
         {4, 6},
         {{4, 0}, {6, 10}},
         [](DelayPhasePage& p) { QTest::keyClick(p.delayBox(4)->field(), Qt::Key_Down); },
         {{4, 0}, {6, 9}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from all delays at zero plus its own, and every output's tick is set,
        // so nothing carries over from the case before.
        DataCenter::activeMode.delays = {};
        for (const auto& [channel, steps] : c.delays) {
            DataCenter::activeMode.delays[static_cast<std::size_t>(channel)] = steps;
        }
        for (int channel = 0; channel < outputCount; ++channel) {
            const bool tick =
                std::find(c.ticked.begin(), c.ticked.end(), channel) != c.ticked.end();
            page.groupBox(channel)->setChecked(tick);
        }
        // Direct writes to the store are not seen by the page until this notify, which loads the
        // stored values into the boxes before the action.
        Delay::notify();
        c.act(page);
        for (const auto& [channel, steps] : c.expected) {
            EXPECT_EQ(DataCenter::activeMode.delays[static_cast<std::size_t>(channel)], steps)
                << "output " << channel;
        }
    }
}

TEST_F(DelayPhasePageTest, WhatTheRowsShow) {
    auto* field = page.delayBox(0)->field();
    field->setFocus();
    field->selectAll();
    // Typed and then committed with Return; the limit is 1000 steps of 0.02 ms.
    QTest::keyClicks(field, "25");
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(field->text(), "20.00");  // held at the longest delay

    DataCenter::activeMode.delays[1] = 50;  // 1.00 ms
    DataCenter::activeMode.phases[7] = 1;
    Delay::notify();
    Phase::notify();
    EXPECT_EQ(page.delayBox(1)->field()->text(), "1.00");
    // 50 steps is 1.00 ms, shown with its distance of 34.00 cm; a stored phase of 1 shows as 180°,
    // and clicking it stores 0.
    EXPECT_EQ(page.delayBox(1)->distanceField()->text(), "34.00cm");
    EXPECT_EQ(page.phaseButton(7)->text(), QString::fromUtf8("180°"));
    EXPECT_EQ(page.phaseButton(6)->text(), QString::fromUtf8("0°"));
    page.phaseButton(7)->click();
    EXPECT_EQ(DataCenter::activeMode.phases[7], 0);
    EXPECT_EQ(page.phaseButton(7)->text(), QString::fromUtf8("0°"));

    // The label follows the store's name only after Device::notify.
    DataCenter::outputNames[3] = "Door R";
    Device::notify();
    EXPECT_EQ(page.nameLabel(3)->text(), "Door R");
}

TEST_F(DelayPhasePageTest, EveryChangeIsAStepOfTheHistory) {
    page.groupBox(2)->setChecked(true);
    page.groupBox(3)->setChecked(true);
    // Outputs 2 and 3 are both ticked, so this one click moves the pair and is recorded as a
    // single step naming both; ticking itself adds no step, as the count of 3 shows.
    page.delayBox(2)->plusButton()->click();
    page.phaseButton(4)->click();
    page.muteButton(5)->click();
    auto* stack = history.stack();
    ASSERT_EQ(stack->count(), 3);
    EXPECT_EQ(stack->text(0), "delay of 2L and 2R");
    EXPECT_EQ(stack->text(1), "polarity of 3L");
    EXPECT_EQ(stack->text(2), "mute of 3R");
    // Undoing the three steps in reverse order returns every touched value to zero.
    history.undo();
    history.undo();
    history.undo();
    EXPECT_EQ(DataCenter::mutes[5], 0);
    EXPECT_EQ(DataCenter::activeMode.phases[4], 0);
    EXPECT_EQ(DataCenter::activeMode.delays[2], 0);
    EXPECT_EQ(DataCenter::activeMode.delays[3], 0);
}

class DistancesDialogTest : public DelayPhasePageTest {
protected:
    // Each call replaces the dialog held in the fixture, destroying the one opened before, and
    // presents the new one for the given processor string.
    DistancesDialog& open(const QString& processor = QStringLiteral("AA:BB")) {
        dialog = std::make_unique<DistancesDialog>(&window, history, processor);
        dialog->present();
        return *dialog;
    }

    // Clears every field first, so that outputs not listed have no distance, then sets the listed
    // ones.
    static void enter(DistancesDialog& d, const std::map<int, const char*>& distances) {
        for (int channel = 0; channel < outputCount; ++channel) {
            d.field(channel)->clear();
        }
        for (const auto& [channel, text] : distances) {
            d.field(channel)->setText(QString::fromLatin1(text));
        }
    }

    std::unique_ptr<DistancesDialog> dialog;
};

TEST_F(DistancesDialogTest, ApplyAlignsTheOutputsAsOneStepAndUndoTakesItBack) {
    DataCenter::activeMode.delays[3] = 250;
    DataCenter::activeMode.delays[1] = 7;
    auto& d = open();
    // Worked numbers: the farthest output, at 120 cm, gets no delay; 95 cm is 25 cm nearer, and
    // 25/34 = 0.735 ms is shown as 0.74; 60 cm is 60/34 = 1.765 ms, shown as 1.76. Output 3 has no
    // distance and keeps its 250 steps.
    enter(d, {{0, "120"}, {1, "95"}, {2, "60"}});
    d.applyButton()->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(page.delayBox(1)->field()->text(), "0.74");
    EXPECT_EQ(page.delayBox(2)->field()->text(), "1.76");
    EXPECT_EQ(DataCenter::activeMode.delays[3], 250);
    ASSERT_EQ(history.stack()->count(), 1);
    // The whole alignment is one undo step, so one undo restores the 7 steps of output 1 and the 0
    // of output 2.
    EXPECT_EQ(history.stack()->text(0), "time alignment");
    history.undo();
    EXPECT_EQ(DataCenter::activeMode.delays[1], 7);
    EXPECT_EQ(DataCenter::activeMode.delays[2], 0);
}

TEST_F(DistancesDialogTest, ASpreadBeyondTwentyMillisecondsNamesTheOutputsAndChangesNothing) {
    DataCenter::outputNames[6] = "Rear L";
    auto& d = open();
    // Worked numbers: 700 cm against 19 cm is 681 cm, and 681/34 = 20.03 ms is past the limit, so
    // output 6, the nearest, is named; output 7 at 100 cm would need 600/34 = 17.6 ms and is not
    // named.
    enter(d, {{4, "700"}, {6, "19"}, {7, "100"}});
    d.applyButton()->click();
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.message()->text(), "Out of reach, more than 20 ms: Rear L");
    // Nothing is stored, no step is added, and the dialog stays open with its message.
    EXPECT_EQ(DataCenter::activeMode.delays, (std::array<int, outputCount>{}));
    EXPECT_EQ(history.stack()->count(), 0);
}

// Typing may go past what the time alignment reaches: leaving the field, or "Apply", holds the
// distance at the nearest limit, to the millimetre, and says so.
TEST_F(DistancesDialogTest, ADistanceIsHeldWithinWhatTheAlignmentReachesAndSaid) {
    // The toast overlay on the window collects the messages the dialog gives when a distance is
    // held.
    ToastOverlay toasts(&window);
    auto& d = open();
    QApplication::setActiveWindow(&d);
    struct Case {
        const char* typed;
        const char* shown;
        const char* message;
    };
    // Each case types into field 0 and then leaves it: 5000 and −50 are held at 1000 and 0, 87.55
    // is rounded to one decimal, 87.6, with no message, and a lone minus sign empties the field
    // with a message.
    for (const auto& c : std::vector<Case>{
             {"5000", "1000", "Distance limited to 1000.0 cm"},
             {"-50", "0", "Distance limited to 0.0 cm"},
             {"87.55", "87.6", nullptr},
             {"-", "", "Distance: “-” is not a number"},
         }) {
        auto* field = d.field(0);
        field->clear();
        field->setFocus();
        QTest::keyClicks(field, QString::fromUtf8(c.typed));
        // The field accepts any text while typing; holding happens only on leaving it.
        EXPECT_EQ(field->text(), QString::fromUtf8(c.typed));
        // Messages are compared as the earlier list plus at most one new entry, so a case with no
        // message must add none.
        const auto told = toasts.messages();
        d.field(1)->setFocus();
        EXPECT_EQ(field->text(), c.shown) << c.typed;
        EXPECT_EQ(toasts.messages(),
                  c.message ? told + QStringList{QString::fromUtf8(c.message)} : told)
            << c.typed;
    }
    // "Apply" takes what the field shows, not what was typed.
    d.field(0)->setFocus();
    // Set directly while the field keeps focus, so no focus-out holds the value before Apply does.
    d.field(0)->setText(QStringLiteral("2500"));
    d.applyButton()->click();
    EXPECT_EQ(d.field(0)->text(), "1000");
}

TEST_F(DistancesDialogTest, TheDistancesEnteredAreRememberedForEachProcessor) {
    enter(open(QStringLiteral("AA:BB")), {{0, "120"}, {9, "87.5"}});
    dialog->applyButton()->click();
    // Reopening for the same processor brings back exactly the values entered, an untouched field
    // stays empty, and another processor starts empty.
    EXPECT_EQ(open(QStringLiteral("AA:BB")).field(9)->text(), "87.5");
    EXPECT_EQ(dialog->field(0)->text(), "120");
    EXPECT_EQ(dialog->field(1)->text(), "");
    EXPECT_EQ(open(QStringLiteral("CC:DD")).field(9)->text(), "");
}

// The distances remembered for the processor in use are known as soon as the page is there: the
// pair sum on the EQ page hears them without the dialog being opened.
TEST_F(DistancesDialogTest, TheDistancesRememberedAreKnownToTheListeningPosition) {
    TimeAlignment::Distances remembered;
    remembered[4] = 150;
    remembered[5] = 87.5;
    DistanceMemory::save(QString(), remembered);
    // Building a second page is enough to load the saved distances into the shared
    // ListeningDistances, with no dialog opened.
    const DelayPhasePage another(history);
    EXPECT_EQ(ListeningDistances::instance().distances(), remembered);
}

// Writes the synthetic impulse as exported text to a file in the test folder and returns its full
// path for the dialog to read.
QString writeImpulse(const QString& name, const SyntheticImpulse& pulse) {
    const auto path = QString::fromStdString(testFolder().string()) + QStringLiteral("/") + name;
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(QByteArray::fromStdString(impulseExport(pulse.make())));
    return path;
}

// A mid and a tweeter of the left side, the tweeter 0.8 ms nearer and wired the wrong way round:
// the proposal shown, applied as one step only where it differs, and undone; a buried impulse
// refused by name.
TEST_F(DelayPhasePageTest, ImpulsesProposeDelaysAndPolaritiesAppliedAsOneStep) {
    // The crossover points match the bands of the impulses built below, 400 Hz to 3 kHz for the
    // mid and 3 kHz to 20 kHz for the tweeter.
    DataCenter::activeMode.crossOvers[4] = {400, -24, 3000, -24};
    DataCenter::activeMode.crossOvers[6] = {3000, -24, 20000, 0};
    // The mid arrives at 0.0031 s and the tweeter at 0.0023 s, 0.8 ms earlier; the buried copy of
    // the tweeter differs only in its last value, and the dialog refuses it.
    SyntheticImpulse mid{400, 3000, 0.0031, false, 0, -6, 60};
    SyntheticImpulse tweeter{3000, 20000, 0.0023, true, 0, -6, 60};
    SyntheticImpulse buried{3000, 20000, 0.0023, false, 0, -6, 0.5};
    mid.seconds = tweeter.seconds = buried.seconds = 0.25;
    const auto delays = DataCenter::activeMode.delays;
    const auto phases = DataCenter::activeMode.phases;

    ImpulseAlignmentDialog dialog(&window, history, QString());
    dialog.choose(4, writeImpulse(QStringLiteral("mid.txt"), mid));
    dialog.choose(6, writeImpulse(QStringLiteral("buried.txt"), buried));
    // With one impulse refused, nothing is proposed and Apply stays disabled; the refusal names
    // output 6 as 4L.
    dialog.propose();
    EXPECT_EQ(dialog.message()->text(),
              QStringLiteral("Too close to their noise (under 12 dB), nothing proposed: 4L"));
    EXPECT_FALSE(dialog.applyButton()->isEnabled());

    dialog.choose(6, writeImpulse(QStringLiteral("tweeter.txt"), tweeter));
    // A path that cannot be read is reported at once and leaves output 8 without a proposal.
    dialog.choose(8, QStringLiteral("/nowhere/impulse.txt"));
    EXPECT_TRUE(dialog.message()->text().startsWith(QStringLiteral("Not read: ")));
    dialog.proposeButton()->click();
    EXPECT_EQ(dialog.delayText(4)->text(), QStringLiteral("0.00 ms"));
    // The tweeter's 0.8 ms lead becomes 0.8/0.02 = 40 steps of delay and its inversion a proposed
    // 180°, while the later mid gets 0.
    EXPECT_EQ(dialog.delayText(6)->text(), QStringLiteral("0.80 ms"));
    EXPECT_EQ(dialog.polarityText(6)->text(), QStringLiteral("180°"));
    EXPECT_TRUE(dialog.delayText(8)->text().isEmpty());
    EXPECT_TRUE(
        dialog.sumText()->text().startsWith(QStringLiteral("At the crossovers the outputs sum ")))
        << dialog.sumText()->text().toStdString();
    // The mid crosses over to the tweeter above it: their sum as measured and as proposed.
    EXPECT_TRUE(dialog.crossingText(4)->text().contains(QStringLiteral(" → ")));
    EXPECT_TRUE(dialog.crossingText(4)->toolTip().contains(QStringLiteral("4L")));
    EXPECT_TRUE(dialog.crossingText(6)->text().isEmpty());
    ASSERT_TRUE(dialog.applyButton()->isEnabled());

    dialog.applyButton()->click();
    ASSERT_EQ(history.stack()->count(), 1);
    EXPECT_EQ(DataCenter::activeMode.delays[6], 40);
    EXPECT_EQ(DataCenter::activeMode.phases[6], 1);
    // Output 4 already matches its proposal of 0 and is left untouched; the delay and polarity of
    // output 6 form a single history step.
    EXPECT_EQ(DataCenter::activeMode.delays[4], delays[4]);
    history.undo();
    EXPECT_EQ(DataCenter::activeMode.delays, delays);
    EXPECT_EQ(DataCenter::activeMode.phases, phases);
}

// The tweeter measured while it was already delayed 0.8 ms and inverted: that is taken out of its
// arrival and polarity, unless the user says the impulses were taken with no delay and no
// inversion.
TEST_F(DelayPhasePageTest, ImpulsesAreTakenWithTheDelaysAsTheyAreOrWithNone) {
    DataCenter::activeMode.crossOvers[4] = {400, -24, 3000, -24};
    DataCenter::activeMode.crossOvers[6] = {3000, -24, 20000, 0};
    // The tweeter is already set to 40 steps and inverted; its measured arrival of 2.3 ms includes
    // that 0.8 ms, so it leads the mid by 1.6 ms, and the set inversion cancels the one measured.
    DataCenter::activeMode.delays[6] = 40;
    DataCenter::activeMode.phases[6] = 1;
    SyntheticImpulse mid{400, 3000, 0.0031, false, 0, -6, 60};
    SyntheticImpulse tweeter{3000, 20000, 0.0023, true, 0, -6, 60};
    mid.seconds = tweeter.seconds = 0.25;
    ImpulseAlignmentDialog dialog(&window, history, QString());
    dialog.choose(4, writeImpulse(QStringLiteral("mid.txt"), mid));
    dialog.choose(6, writeImpulse(QStringLiteral("tweeter.txt"), tweeter));
    dialog.propose();
    EXPECT_EQ(dialog.delayText(6)->text(), QStringLiteral("1.60 ms"));
    EXPECT_EQ(dialog.polarityText(6)->text(), QStringLiteral("0°"));

    // Ticking the box clears the proposal until propose runs again, which then treats the
    // measurement as taken with no delay and no inversion: 0.80 ms and 180°, as in the previous
    // test.
    dialog.measuredFlatBox()->setChecked(true);
    EXPECT_TRUE(dialog.delayText(6)->text().isEmpty());
    dialog.propose();
    EXPECT_EQ(dialog.delayText(6)->text(), QStringLiteral("0.80 ms"));
    EXPECT_EQ(dialog.polarityText(6)->text(), QStringLiteral("180°"));
}

// The impulses chosen come back the next time for the same processor only; one left out is
// forgotten, one whose file is gone is named and stays remembered.
TEST_F(DelayPhasePageTest, TheImpulsesChosenAreRememberedForEachProcessor) {
    SyntheticImpulse mid{400, 3000, 0.0031, false, 0, -6, 60};
    SyntheticImpulse tweeter{3000, 20000, 0.0023, false, 0, -6, 60};
    mid.seconds = tweeter.seconds = 0.25;
    const auto midPath = writeImpulse(QStringLiteral("remembered_mid.txt"), mid);
    {
        // Each dialog lives only inside its own block, so it is destroyed before the next one for
        // the same processor is made.
        ImpulseAlignmentDialog dialog(&window, history, QStringLiteral("AA:BB"));
        dialog.choose(4, midPath);
        dialog.choose(6, writeImpulse(QStringLiteral("remembered_tweeter.txt"), tweeter));
    }
    {
        ImpulseAlignmentDialog dialog(&window, history, QStringLiteral("AA:BB"));
        EXPECT_EQ(dialog.fileButton(4)->text(), QStringLiteral("remembered_mid.txt"));
        dialog.propose();
        EXPECT_FALSE(dialog.delayText(6)->text().isEmpty());
        // Forgetting output 6 resets its button and disables its forget button, and the next
        // dialog for AA:BB no longer offers it.
        dialog.forget(6);
        EXPECT_EQ(dialog.fileButton(6)->text(), QStringLiteral("Choose…"));
        EXPECT_FALSE(dialog.forgetButton(6)->isEnabled());
    }
    {
        // Another processor has none of these choices, while AA:BB still has the mid.
        const ImpulseAlignmentDialog other(&window, history, QStringLiteral("CC:DD"));
        EXPECT_EQ(other.fileButton(4)->text(), QStringLiteral("Choose…"));
        const ImpulseAlignmentDialog again(&window, history, QStringLiteral("AA:BB"));
        EXPECT_EQ(again.fileButton(4)->text(), QStringLiteral("remembered_mid.txt"));
        EXPECT_EQ(again.fileButton(6)->text(), QStringLiteral("Choose…"));
    }
    // With the mid's file deleted, the next dialog names its output, 3L, and shows no file, yet
    // the memory still holds the path.
    QFile::remove(midPath);
    const ImpulseAlignmentDialog gone(&window, history, QStringLiteral("AA:BB"));
    EXPECT_EQ(gone.message()->text(), QStringLiteral("Impulses chosen before not read again: 3L"));
    EXPECT_EQ(gone.fileButton(4)->text(), QStringLiteral("Choose…"));
    EXPECT_EQ(ImpulseMemory::load(QStringLiteral("AA:BB"))[4].path, midPath);
}

}  // namespace
