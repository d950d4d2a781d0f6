// The automatic EQ on the EQ page: the proposal drawn before anything changes, "Apply" as one
// step that a linked partner follows and undo takes back, "Cancel" and another output leaving the
// bands as they were.
#include "ui/eq/match_target_panel.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QUndoStack>

#include "core/measurements/eq_measurements.h"
#include "core/models/equalizer.h"
#include "core/store/data_center.h"
#include "link/bluetooth_le_communicator.h"
#include "support/frame_recorder.h"
#include "support/synthetic_room.h"
#include "support/ui_fixture.h"
#include "ui/common/edit_history.h"
#include "ui/eq/equalizer_curve.h"
#include "ui/eq/equalizer_page.h"
#include "widgets/click_button.h"
#include "widgets/field_grid.h"

namespace {

// Fixture: an EqualizerPage on its own edit history, shown at 1280 by 720, with a FrameRecorder
// whose frames show what was sent, and the first position of the first fit case from the synthetic
// room loaded as output 2's measurement.
class MatchTargetPanelTest : public UiTest {
protected:
    MatchTargetPanelTest() {
        BluetoothLECommunicator::instance();
        link = std::make_unique<FrameRecorder>();
        page.resize(1280, 720);
        page.show();
        QApplication::processEvents();
        const auto path = folder.filePath(QStringLiteral("room.txt"));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(QByteArray::fromStdString(fitCases()[0].positions[0].text()));
        file.close();
        // Selects output 2, the output the measurement is loaded for, so the page starts on it.
        page.channelButton(2)->click();
        std::string error;
        EXPECT_TRUE(measurements.load(2, path.toStdString(), error)) << error;
    }

    // A folder of each test's own: the tests run side by side, and one writing a shared file
    // while another read it gave the reader an empty measurement.
    QTemporaryDir folder;
    std::unique_ptr<FrameRecorder> link;
    EditHistory history;
    EqualizerPage page{history};
    // Declared after page, since members are built in declaration order and these read from page.
    MatchTargetPanel* panel = page.matchTargetPanel();
    EqMeasurements& measurements = page.curve()->measurements();
};

TEST_F(MatchTargetPanelTest, ProposesFirstAndAppliesAsOneStepThatThePartnerFollows) {
    page.channelButton(0)->click();
    // The button is enabled only for an output with a measurement: output 0 has none, output 2 has
    // one.
    EXPECT_FALSE(page.matchTargetButton()->isEnabled());
    page.channelButton(2)->click();
    ASSERT_TRUE(page.matchTargetButton()->isEnabled());
    Equalizer::setLinked(true);
    const auto before = DataCenter::activeMode.equalizers;

    // Opening the panel only proposes: the equalizers, the sent frames and the undo stack stay
    // untouched, and the band fields are hidden while the panel is shown.
    page.matchTargetButton()->click();
    ASSERT_TRUE(panel->isVisible());
    EXPECT_FALSE(page.bandFields()->isVisible());
    EXPECT_TRUE(panel->figures()->text().startsWith(QStringLiteral("Error before 2.21 dB, after")))
        << panel->figures()->text().toStdString();
    ASSERT_NE(measurements.proposal(2), nullptr);
    EXPECT_EQ(DataCenter::activeMode.equalizers, before);
    EXPECT_TRUE(link->frames.empty());
    EXPECT_EQ(history.stack()->count(), 0);

    // Fewer bands: the proposal is fitted again.
    panel->bandsBox()->setValue(2);
    // Setting two bands fits the proposal again, and the figures report the new count.
    EXPECT_TRUE(panel->figures()->text().contains(QStringLiteral("; 2 bands;")))
        << panel->figures()->text().toStdString();

    // Apply pushes one undo step, clears the proposal and leaves two enabled bands on output 2;
    // with linking on, output 3 gets the same bands and output 0 keeps its own.
    panel->applyButton()->click();
    EXPECT_FALSE(panel->isVisible());
    EXPECT_TRUE(page.bandFields()->isVisible());
    EXPECT_EQ(measurements.proposal(2), nullptr);
    ASSERT_EQ(history.stack()->count(), 1);
    const auto& applied = DataCenter::activeMode.equalizers;
    int active = 0;
    for (const auto& band : applied[2]) {
        active += band.enabled;
    }
    EXPECT_EQ(active, 2);
    EXPECT_EQ(applied[3], applied[2]);
    EXPECT_EQ(applied[0], before[0]);

    // One undo restores all equalizers, the partner's included.
    history.undo();
    EXPECT_EQ(DataCenter::activeMode.equalizers, before);
}

TEST_F(MatchTargetPanelTest, CancelAndAnotherOutputChangeNothing) {
    const auto before = DataCenter::activeMode.equalizers;
    page.matchTargetButton()->click();
    ASSERT_NE(measurements.proposal(2), nullptr);
    // cancel drops the proposal and hides the panel without touching the bands.
    panel->cancel();
    EXPECT_EQ(measurements.proposal(2), nullptr);
    EXPECT_FALSE(panel->isVisible());

    page.matchTargetButton()->click();
    // Cuts only limits the proposal so that its largest boost is 0.00 dB.
    panel->cutsOnlyBox()->setChecked(true);
    EXPECT_TRUE(panel->figures()->text().contains(QStringLiteral("largest boost 0.00 dB")));
    // Choosing output 5 closes the panel and drops output 2's proposal; nothing reaches the
    // equalizers or the history.
    page.channelButton(5)->click();
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(measurements.proposal(2), nullptr);
    EXPECT_EQ(DataCenter::activeMode.equalizers, before);
    EXPECT_EQ(history.stack()->count(), 0);
}

}  // namespace
