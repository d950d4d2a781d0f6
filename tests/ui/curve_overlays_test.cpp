// The EQ page's choices of what its curve draws behind the selected output's, and the curve
// drawing them.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <algorithm>
#include <map>

#include "core/models/cross_over.h"
#include "core/models/device.h"
#include "core/models/equalizer.h"
#include "core/models/listening_distances.h"
#include "core/models/phase.h"
#include "core/response/eq_curve_overlays.h"
#include "core/store/data_center.h"
#include "link/bluetooth_le_communicator.h"
#include "support/frame_recorder.h"
#include "support/ui_fixture.h"
#include "ui/common/edit_history.h"
#include "ui/common/locale_setting.h"
#include "ui/delay/distances_dialog.h"
#include "ui/eq/curve_overlay_bar.h"
#include "ui/eq/equalizer_curve.h"
#include "ui/eq/equalizer_page.h"
#include "widgets/check_button.h"
#include "widgets/click_button.h"

namespace {

class CurveOverlaysTest : public UiTest {
protected:
    CurveOverlaysTest() {
        BluetoothLECommunicator::instance();
        link = std::make_unique<FrameRecorder>();
        page.resize(1280, 720);
        page.show();
        QApplication::processEvents();
    }

    QImage drawn() { return curve->grab().toImage(); }

    std::unique_ptr<FrameRecorder> link;
    EditHistory history;
    EqualizerPage page{history};
    EqualizerCurve* curve = page.curve();
    EqCurveOverlays& overlays = curve->overlays();
    CurveOverlayBar* bar = page.findChild<CurveOverlayBar*>();
};

TEST_F(CurveOverlaysTest, EachToggleForwardsOneChoiceAndShowsWhatTheOverlaysHold) {
    ASSERT_NE(bar, nullptr);
    struct Case {
        CheckButton* button;
        std::function<bool()> held;
    };
    for (const auto& c : {Case{bar->partnerButton(), [this] { return overlays.partnerShown(); }},
                          Case{bar->sumButton(), [this] { return overlays.sumShown(); }},
                          Case{bar->phaseButton(), [this] { return overlays.phaseShown(); }}}) {
        c.button->click();
        EXPECT_TRUE(c.held()) << c.button->text().toStdString();
        EXPECT_TRUE(c.button->isChecked());
        c.button->click();
        EXPECT_FALSE(c.held());
        EXPECT_FALSE(c.button->isChecked());
    }
    bar->outputAction(6)->trigger();
    EXPECT_TRUE(overlays.outputShown(6));
    EXPECT_TRUE(bar->outputsButton()->isChecked());
    overlays.setOutputShown(6, false);
    EXPECT_FALSE(bar->outputAction(6)->isChecked());
    EXPECT_FALSE(bar->outputsButton()->isChecked());
}

// The menu names the outputs as the window does, leaves out the selected one (drawn anyway), and
// every control explains itself.
TEST_F(CurveOverlaysTest, TheMenuOfOutputsFollowsNamesAndSelection) {
    Device::instance().setOutputName(6, "Door L");
    Equalizer::selectChannel(4);
    EXPECT_EQ(bar->outputAction(6)->text(), "Door L");
    EXPECT_FALSE(bar->outputAction(4)->isEnabled());
    EXPECT_TRUE(bar->outputAction(0)->isEnabled());
    for (const auto* control : std::initializer_list<QWidget*>{
             bar->partnerButton(), bar->outputsButton(), bar->sumButton(), bar->phaseButton()}) {
        EXPECT_FALSE(control->toolTip().isEmpty()) << control->metaObject()->className();
    }
    EXPECT_TRUE(bar->outputAction(6)->toolTip().contains(QStringLiteral("Door L")));
    EXPECT_TRUE(bar->outputsMenu()->toolTipsVisible());
}

TEST_F(CurveOverlaysTest, TheTogglesSpeakTheChosenLanguage) {
    LocaleSetting::chooseChinese();
    QApplication::processEvents();
    EXPECT_EQ(bar->partnerButton()->text(), QString::fromUtf8("配对"));
    EXPECT_EQ(bar->phaseButton()->text(), QString::fromUtf8("相位"));
    EXPECT_TRUE(bar->outputAction(3)->toolTip().startsWith(QString::fromUtf8("在所选输出")));
    LocaleSetting::chooseEnglish();
    QApplication::processEvents();
    EXPECT_EQ(bar->sumButton()->text(), "Pair sum");
}

// The other outputs' curves are kept as drawn until their own output changes: an edit of an
// output not drawn leaves the picture as it was, an edit of one drawn shows at once.
TEST_F(CurveOverlaysTest, TheCurveRedrawsAnOverlayWhenItsOutputChangesOnly) {
    bar->partnerButton()->click();
    bar->outputAction(6)->trigger();
    const auto before = drawn();
    Equalizer::setGain({9}, 4, 6);
    CrossOver::setHighSlope({9}, -24);
    EXPECT_EQ(drawn(), before);
    Equalizer::setGain({6}, 4, 6);
    const auto afterOutput = drawn();
    EXPECT_NE(afterOutput, before);
    CrossOver::setHighSlope({1}, -24);
    EXPECT_NE(drawn(), afterOutput);
}

// The sum hears the partner's polarity; the phase axis takes room on the right, and the markers
// move with the frequency axis, so that they are picked where they are drawn.
TEST_F(CurveOverlaysTest, TheSumAndThePhaseAreDrawnFromTheStore) {
    bar->sumButton()->click();
    const auto inPhase = drawn();
    Phase::set({1}, true);
    EXPECT_NE(drawn(), inPhase);

    bar->phaseButton()->click();
    drawn();
    const auto& layout = curve->layout();
    EXPECT_DOUBLE_EQ(layout.right(), curve->width() - EqCurveLayout::phaseAxisWidth);
    for (const auto& marker : layout.markers()) {
        EXPECT_DOUBLE_EQ(marker.centre.x, layout.x(marker.frequency)) << marker.band;
    }
    const auto& last = layout.markers().back();
    curve->hover({last.centre.x, last.centre.y});
    EXPECT_EQ(curve->hoverBand(), last.band);
}

// A time alignment from the distances to the seat: Mid L (2L) at 100 cm gets 3.08 ms, Mid R (2R)
// at 149.64 cm 1.62 ms, for a subwoofer at 204.72 cm. With both distances of the pair known, the
// sum is what reaches the seat, each side delayed by its delay and its path, and it adds up in
// phase; without one of them it is the electrical sum of the delays, which combs from 342 Hz up.
TEST_F(CurveOverlaysTest, WithDistancesThePairSumIsWhatReachesTheSeat) {
    Equalizer::selectChannel(2);
    bar->sumButton()->click();
    const auto align = [this](const std::map<int, QString>& entered) {
        DistancesDialog distances(&page, history, QStringLiteral("AA:BB"));
        for (int channel = 0; channel < outputCount; ++channel) {
            distances.field(channel)->clear();
        }
        for (const auto& [channel, text] : entered) {
            distances.field(channel)->setText(text);
        }
        distances.present();
        distances.applyButton()->click();
        ASSERT_EQ(DataCenter::activeMode.delays[2], 154);
        ASSERT_EQ(DataCenter::activeMode.delays[3], 81);
    };
    const auto lowest = [this](double from, double to) {
        double gain = 100;
        for (const auto& point : overlays.pairSum()) {
            if (point.frequency >= from && point.frequency <= to) {
                gain = std::min(gain, point.gain);
            }
        }
        return gain;
    };

    align({{2, QStringLiteral("100")},
           {3, QStringLiteral("149.64")},
           {10, QStringLiteral("204.72")}});
    EXPECT_GT(lowest(20, 5000), 5.5);
    EXPECT_EQ(curve->legend(), QStringList{"Pair sum at the seat"});

    align({{2, QStringLiteral("100")}, {10, QStringLiteral("204.72")}});
    EXPECT_LT(lowest(300, 400), -20);
    EXPECT_EQ(curve->legend(), QStringList{"Pair sum, electrical"});
}

// "Sum…" picks outputs heard together at the seat, one by one or by a preset; the menu says what
// each would be summed from, the legend whether the sum stands for the seat, and hiding the sum
// leaves the curve as it was.
TEST_F(CurveOverlaysTest, TheSumMenuPicksOutputsAndPresetsAndSaysWhereEachComesFrom) {
    Equalizer::selectChannel(2);
    TimeAlignment::Distances distances{};
    for (const int channel : {0, 2, 4}) {
        distances[static_cast<std::size_t>(channel)] = 120;
    }
    ListeningDistances::set(distances);
    const auto before = drawn();
    emit bar->seatSumMenu()->aboutToShow();
    EXPECT_TRUE(bar->seatAction(2)->text().endsWith(QStringLiteral("distance")));
    EXPECT_TRUE(bar->seatAction(5)->text().endsWith(QStringLiteral("electrical")));
    EXPECT_TRUE(bar->presetAction(0)->isEnabled());
    EXPECT_FALSE(bar->presetAction(2)->isEnabled());  // no output plays only the bass
    EXPECT_FALSE(bar->clearSeatAction()->isEnabled());

    bar->presetAction(0)->trigger();
    auto& seatSum = curve->seatSum();
    EXPECT_EQ(seatSum.channels(), (std::vector<int>{0, 2, 4}));
    EXPECT_TRUE(bar->seatSumButton()->isChecked());
    EXPECT_TRUE(bar->seatAction(4)->isChecked());
    EXPECT_EQ(curve->legend(), QStringList{"Sum at the seat"});
    const auto summed = drawn();
    EXPECT_NE(summed, before);
    Phase::set({4}, true);
    EXPECT_NE(drawn(), summed);

    bar->seatAction(5)->trigger();
    EXPECT_TRUE(seatSum.picked(5));
    EXPECT_EQ(curve->legend(), QStringList{"Sum, partly as the outputs leave"});

    Phase::set({4}, false);
    bar->clearSeatAction()->trigger();
    EXPECT_FALSE(seatSum.shown());
    EXPECT_FALSE(bar->seatSumButton()->isChecked());
    EXPECT_EQ(drawn(), before);
}

}  // namespace
