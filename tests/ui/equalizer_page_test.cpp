#include "ui/equalizer_page.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include "core/data_center/data_center.h"
#include "core/eq_response.h"
#include "core/models/equalizer.h"
#include "link/bluetooth_le_communicator.h"
#include "support/frame_recorder.h"
#include "support/ui_fixture.h"
#include "ui/equalizer_curve.h"
#include "ui/equalizer_curve_painter.h"
#include "widgets/check_button.h"
#include "widgets/click_button.h"
#include "widgets/confirm_dialog.h"
#include "widgets/gain_box.h"
#include "widgets/q_value_box.h"

namespace {

class EqualizerPageTest : public UiTest {
protected:
    EqualizerPageTest() {
        BluetoothLECommunicator::instance();
        link = std::make_unique<FrameRecorder>();
        page.resize(1280, 560);
        page.show();
        paint();
    }

    void paint() {
        page.curve()->grab();
        QApplication::processEvents();
    }

    QPointF markerOf(int band) const {
        for (const auto& marker : EqualizerCurvePainter::bandMarkers()) {
            if (marker.band == band) {
                return marker.centre;
            }
        }
        return {};
    }

    const EqualizerModel& bandOf(int channel, int band) const {
        return DataCenter::activeMode
            .equalizers[static_cast<std::size_t>(channel)][static_cast<std::size_t>(band)];
    }

    std::unique_ptr<FrameRecorder> link;
    EqualizerPage page;
};

TEST_F(EqualizerPageTest, APressWithinSixPixelsOfAMarkerPicksItsBand) {
    const auto centre = markerOf(19);
    auto* curve = page.curve();
    curve->panDown(centre + QPointF(6, 0));
    EXPECT_EQ(curve->dragBand(), 19);
    curve->panEnd();
    curve->panDown(centre + QPointF(7, 0));
    EXPECT_EQ(curve->dragBand(), -1);
    curve->hover(centre + QPointF(0, -6));
    EXPECT_EQ(curve->hoverBand(), 19);
}

TEST_F(EqualizerPageTest, OfTwoOverlappingMarkersTheLowerFrequencyWins) {
    DataCenter::activeMode.equalizers[0][20].frequency = 1002;
    DataCenter::activeMode.equalizers[0][19].frequency = 1000;
    Equalizer::notify();
    paint();
    page.curve()->panDown(markerOf(20));
    EXPECT_EQ(page.curve()->dragBand(), 19);
}

TEST_F(EqualizerPageTest, DraggingToTheEdgesGivesTheLimits) {
    auto* curve = page.curve();
    const double w = curve->width();
    const double h = curve->height();
    curve->panDown(markerOf(10));
    curve->panUpdate(QPointF(25, 30));
    EXPECT_EQ(bandOf(0, 10).gain, 1000);
    EXPECT_EQ(bandOf(0, 10).frequency, 20);
    curve->panUpdate(QPointF(w - 20, h - 25));
    EXPECT_EQ(bandOf(0, 10).gain, -3000);
    EXPECT_EQ(bandOf(0, 10).frequency, 20000);
    curve->panUpdate(QPointF(w + 300, h + 300));
    EXPECT_EQ(bandOf(0, 10).gain, -3000);
    EXPECT_EQ(bandOf(0, 10).frequency, 20000);
    curve->panUpdate(QPointF(w / 2, 30 + (h - 55) * 0.3126));  // quarter-dB steps
    EXPECT_EQ(bandOf(0, 10).gain % 25, 0);

    clock.advance(500);
    EXPECT_TRUE(link->frames.empty());  // nothing is sent while dragging
    curve->panEnd();
    clock.advance(100);
    EXPECT_EQ(link->frames.size(), 2U);  // gain and frequency
}

TEST_F(EqualizerPageTest, ABandTheProcessorLeavesOutCannotBeDraggedButShowsItsValues) {
    DataCenter::eqBandCount = 31;
    Equalizer::notify();
    paint();
    const auto centre = markerOf(1);
    page.curve()->panDown(centre);
    EXPECT_EQ(page.curve()->dragBand(), -1);
    page.curve()->hover(centre);
    EXPECT_EQ(page.curve()->hoverBand(), 1);
    EXPECT_FALSE(page.gainBox(1)->isEnabled());
    EXPECT_TRUE(page.gainBox(2)->isEnabled());
    EXPECT_EQ(EqualizerCurvePainter::valuesText(-3.25, 1000, 7.0), "-3.25 1000 7.0");
}

TEST_F(EqualizerPageTest, ALinkedPairIsSelectedAndEditedTogether) {
    page.selectChannel(5);
    EXPECT_TRUE(page.channelButton(5)->property("inList").toBool());
    EXPECT_FALSE(page.channelButton(4)->property("inList").toBool());

    page.linkedButton()->click();
    EXPECT_TRUE(DataCenter::eqLinked);
    EXPECT_TRUE(page.linkedButton()->isChecked());
    EXPECT_TRUE(page.channelButton(4)->property("inList").toBool());
    EXPECT_TRUE(page.pendingRefresh());

    page.commitGain(3, 2.0);
    EXPECT_EQ(bandOf(5, 3).gain, 200);
    EXPECT_EQ(bandOf(4, 3).gain, 200);
    EXPECT_FALSE(page.pendingRefresh());

    DataCenter::eqLinked = false;
    DataCenter::eqLinkForced = true;
    page.selectChannel(5);
    EXPECT_TRUE(page.linkedButton()->isChecked());
}

TEST_F(EqualizerPageTest, ResetZeroesTheGainsOfTheChannelAndItsPartner) {
    page.linkedButton()->click();
    page.selectChannel(2);
    page.commitGain(7, -6.0);
    page.commitQ(7, 3.0);
    link->frames.clear();
    page.resetButton()->click();
    auto* dialog = page.window()->findChild<ConfirmDialog*>();
    ASSERT_NE(dialog, nullptr);
    dialog->okButton()->click();
    for (const int channel : {2, 3}) {
        EXPECT_EQ(bandOf(channel, 7).gain, 0);
        EXPECT_EQ(bandOf(channel, 7).enabled, 0);
        EXPECT_EQ(bandOf(channel, 7).q, 30);
    }
    ASSERT_EQ(link->frames.size(), 2U);
    EXPECT_EQ(link->frames[0][1], 0x40 + 2);
    EXPECT_EQ(link->frames[1][1], 0x40 + 3);
    for (const auto& point : EqResponse::freqGainPairs()) {
        ASSERT_NEAR(point.gain, 0.0, 1e-5);
    }
}

TEST_F(EqualizerPageTest, BoxesCommitThroughTheControllers) {
    page.commitQ(4, 2.37);
    EXPECT_EQ(bandOf(0, 4).q, 24);
    EXPECT_EQ(page.qBox(4)->field()->text(), "2.4");
    page.commitGain(4, 2.75);
    EXPECT_EQ(page.gainBox(4)->field()->text(), "2.75");
    EXPECT_EQ(page.volumeButton()->isEnabled(), true);
}

}  // namespace
