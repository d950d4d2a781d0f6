#include "ui/eq/equalizer_page.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QUndoStack>

#include "core/data_center/data_center.h"
#include "core/models/equalizer.h"
#include "link/bluetooth_le_communicator.h"
#include "support/frame_recorder.h"
#include "support/ui_fixture.h"
#include "ui/eq/equalizer_curve.h"
#include "ui/shell/edit_history.h"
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
        window.resize(1280, 560);
        page.resize(1280, 560);
        window.show();
        QApplication::setActiveWindow(&window);
        paint();
    }

    void paint() {
        page.curve()->grab();
        QApplication::processEvents();
    }

    QPointF markerOf(int band) const {
        for (const auto& marker : page.curve()->layout().markers()) {
            if (marker.band == band) {
                return {marker.centre.x, marker.centre.y};
            }
        }
        return {};
    }

    const EqualizerModel& bandOf(int channel, int band) const {
        return DataCenter::activeMode
            .equalizers[static_cast<std::size_t>(channel)][static_cast<std::size_t>(band)];
    }

    void type(QLineEdit* field, const QString& text) {
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    }

    std::unique_ptr<FrameRecorder> link;
    EditHistory history;
    QWidget window;
    EqualizerPage page{history, &window};
};

TEST_F(EqualizerPageTest, TheChannelStripShowsTheChannelsAnEditGoesTo) {
    page.channelButton(5)->click();
    EXPECT_EQ(DataCenter::selectedChannel, 5);
    EXPECT_TRUE(page.channelButton(5)->property("inList").toBool());
    EXPECT_FALSE(page.channelButton(4)->property("inList").toBool());

    page.linkedButton()->click();
    EXPECT_TRUE(DataCenter::eqLinked);
    EXPECT_TRUE(page.linkedButton()->isChecked());
    EXPECT_TRUE(page.channelButton(4)->property("inList").toBool());

    DataCenter::eqLinked = false;
    DataCenter::eqLinkForced = true;
    page.channelButton(8)->click();
    EXPECT_TRUE(page.linkedButton()->isChecked());
    EXPECT_TRUE(page.channelButton(9)->property("inList").toBool());
    EXPECT_TRUE(page.volumeButton()->isEnabled());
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
}

TEST_F(EqualizerPageTest, TypedValuesAreStoredShownAndRecordedAsOneStepEach) {
    type(page.qBox(4)->field(), QStringLiteral("2.37"));
    EXPECT_EQ(bandOf(0, 4).q, 24);
    EXPECT_EQ(page.qBox(4)->field()->text(), "2.4");
    type(page.gainBox(4)->field(), QStringLiteral("2.75"));
    EXPECT_EQ(page.gainBox(4)->field()->text(), "2.75");
    page.highSlopeBox()->activated(3);
    EXPECT_EQ(DataCenter::activeMode.crossOvers[0].highSlope, -18);

    auto* stack = history.stack();
    ASSERT_EQ(stack->count(), 3);
    EXPECT_EQ(stack->text(0), "Q of band 5 on 1L");
    EXPECT_EQ(stack->text(1), "gain of band 5 on 1L");
    EXPECT_EQ(stack->text(2), "high-pass slope on 1L");
    type(page.gainBox(4)->field(), QStringLiteral("2.75"));
    EXPECT_EQ(stack->count(), 3);  // nothing changed, no step
}

TEST_F(EqualizerPageTest, AWholeDragIsOneStepAndResetIsAnother) {
    page.linkedButton()->click();
    page.channelButton(2)->click();
    paint();
    auto* curve = page.curve();
    QTest::mousePress(curve, Qt::LeftButton, Qt::NoModifier, markerOf(7).toPoint());
    for (int step = 1; step <= 5; ++step) {
        const QPointF at(curve->width() * (0.3 + step * 0.05), curve->height() * 0.4);
        QMouseEvent move(QEvent::MouseMove, at, curve->mapToGlobal(at), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(curve, &move);
    }
    QTest::mouseRelease(curve, Qt::LeftButton, Qt::NoModifier,
                        QPoint(curve->width() / 2, curve->height() * 2 / 5));
    const auto dragged = bandOf(2, 7);
    EXPECT_NE(dragged.frequency, ModeModel::defaultBands()[7].frequency);

    page.resetButton()->click();
    auto* dialog = page.window()->findChild<ConfirmDialog*>();
    ASSERT_NE(dialog, nullptr);
    dialog->okButton()->click();
    EXPECT_EQ(bandOf(3, 7).gain, 0);

    auto* stack = history.stack();
    ASSERT_EQ(stack->count(), 2);
    EXPECT_EQ(stack->text(0), "band 8 on 2L and 2R");
    EXPECT_EQ(stack->text(1), "reset of 2L and 2R");
    history.undo();
    EXPECT_EQ(bandOf(2, 7), dragged);
    EXPECT_EQ(bandOf(3, 7), dragged);
    history.undo();
    EXPECT_EQ(bandOf(2, 7), ModeModel::defaultBands()[7]);
    EXPECT_EQ(bandOf(3, 7), ModeModel::defaultBands()[7]);
}

}  // namespace
