#include <gtest/gtest.h>

#include <memory>

#include "core/base/manual_scheduler.h"
#include "core/models/equalizer.h"
#include "core/models/offline_sync.h"
#include "core/models/preset_import.h"
#include "core/models/volume.h"
#include "core/store/store_contents.h"
#include "support/store_filler.h"
#include "support/virtual_connection_fixture.h"

namespace {

// Settings prepared at the desk: a whole tuning loaded without a processor, then edited in a mode
// other than the processor's current one, so that both the slots and the unsaved edits count.
class OfflineSyncTest : public VirtualConnectionTest {
protected:
    OfflineSyncTest() {
        StoreFiller(11).fill();
        DataCenter::selectMode(4);
        Device::markOfflineChange();
        Equalizer::setGain({2}, 20, -4.5);
        Volume::setOutputHundredths(5, -300);
        clock.advance(300);
        offline = StoreContents::ofStore();
        _asked = OfflineSync::instance().listen([this] { ++questions; });
    }

    const OfflineSync& sync() { return OfflineSync::instance(); }

    // The processor's modes as it holds them; which inputs it lacks is its own to say.
    std::array<ModeModel, modeCount> processorModes() {
        return withoutAbsentInputs(processor().state().modes);
    }

    static std::array<ModeModel, modeCount> withoutAbsentInputs(
        std::array<ModeModel, modeCount> modes) {
        for (auto& mode : modes) {
            for (auto& input : mode.highLevelInputs) {
                input.disabled = 0;
            }
        }
        return modes;
    }

    StoreContents offline;
    int questions = 0;

private:
    Subscription _asked;
};

TEST_F(OfflineSyncTest, NothingOfTheOfflineSettingsIsSentAndTheConnectionAsks) {
    ASSERT_TRUE(Device::offlineChanges());
    const auto processorBefore = processor().state();

    connectAndAuthenticate(123456);
    ASSERT_TRUE(DataCenter::initialized);
    ASSERT_TRUE(sync().asking());
    EXPECT_EQ(questions, 1);
    // Until the user chooses, the screens show the offline settings and the processor keeps its
    // own.
    EXPECT_EQ(StoreContents::ofStore(), offline);
    EXPECT_EQ(processor().state().modes, processorBefore.modes);
    // Every mode differs from the filled ones; the names and the current mode too.
    const auto& difference = *sync().difference();
    EXPECT_EQ(difference.modes().size(), 6U);
    EXPECT_TRUE(difference.currentMode());
    EXPECT_GT(difference.names(), 0);
    EXPECT_GT(difference.modes().at(4)[ModeDifference::Part::equalizer], 0);
}

TEST_F(OfflineSyncTest, SendingMySettingsLeavesTheProcessorHoldingThem) {
    connectAndAuthenticate(123456);
    ASSERT_TRUE(sync().asking());

    const auto import = OfflineSync::sendMine();
    ASSERT_NE(import, nullptr);
    EXPECT_FALSE(sync().asking());
    EXPECT_EQ(StoreContents::ofStore().activeMode, offline.activeMode);
    clock.advance(10000);

    EXPECT_TRUE(import->finished());
    EXPECT_EQ(processor().importedSlices(), 8);
    const auto& state = processor().state();
    EXPECT_EQ(state.current, 4);
    EXPECT_EQ(processorModes(), withoutAbsentInputs(offline.modesWithEdits()));
    EXPECT_EQ(state.modes[4].equalizers[2][20].gain, -450);
    EXPECT_EQ(state.modes[4].volumes[5], -300);
    EXPECT_EQ(state.outputNames, offline.outputNames);
    EXPECT_EQ(state.inputNames, offline.inputNames);
    EXPECT_EQ(state.source, offline.source);
    EXPECT_EQ(state.savedModes, offline.savedModes);
    EXPECT_EQ(state.bluetoothSlave, offline.bluetoothSlave);
    EXPECT_EQ(DataCenter::activeMode, offline.activeMode);
    EXPECT_EQ(DataCenter::modeIndex, 4);
    EXPECT_FALSE(Device::offlineChanges());
}

TEST_F(OfflineSyncTest, UsingTheProcessorsSettingsKeepsWhatItSent) {
    connectAndAuthenticate(123456);
    ASSERT_TRUE(sync().asking());
    const auto framesBefore = console.lines().size();

    OfflineSync::useProcessors();
    clock.advance(1000);
    EXPECT_FALSE(sync().asking());
    EXPECT_EQ(questions, 2);
    const auto& state = processor().state();
    EXPECT_EQ(processorModes(), withoutAbsentInputs(DataCenter::modes));
    EXPECT_EQ(DataCenter::activeMode, DataCenter::modes[static_cast<std::size_t>(state.current)]);
    EXPECT_EQ(DataCenter::modeIndex, state.current);
    EXPECT_EQ(DataCenter::outputNames, state.outputNames);
    EXPECT_EQ(DataCenter::inputNames, state.inputNames);
    EXPECT_EQ(DataCenter::source, state.source);
    EXPECT_FALSE(Device::offlineChanges());
    EXPECT_TRUE(DataCenter::connected);
    for (auto line = console.lines().begin() + static_cast<std::ptrdiff_t>(framesBefore);
         line != console.lines().end(); ++line) {
        EXPECT_NE(line->rfind("SENDING", 0), 0U) << *line;
    }
}

// Cancel, or a link that drops before the answer: disconnected, with the offline settings as
// they were and still counted as on no processor.
TEST_F(OfflineSyncTest, CancelOrADroppedLinkPutsTheOfflineSettingsBack) {
    for (const bool cancel : {true, false}) {
        connectAndAuthenticate(123456);
        ASSERT_TRUE(sync().asking()) << cancel;
        const auto processorBefore = processor().state();
        if (cancel) {
            OfflineSync::cancel();
        } else {
            link.disconnect();
        }
        clock.advance(500);
        EXPECT_FALSE(DataCenter::connected) << cancel;
        EXPECT_FALSE(sync().asking()) << cancel;
        EXPECT_EQ(StoreContents::ofStore(), offline) << cancel;
        EXPECT_TRUE(Device::offlineChanges()) << cancel;
        EXPECT_EQ(processor().state().modes, processorBefore.modes) << cancel;
    }
}

TEST_F(OfflineSyncTest, NoQuestionWhenTheOfflineSettingsAreTheProcessors) {
    // The processor already holds exactly this tuning.
    connectAndAuthenticate(123456);
    auto import = OfflineSync::sendMine();
    clock.advance(10000);
    ASSERT_TRUE(import->finished());
    link.disconnect();
    clock.advance(100);

    // Changed without the processor, and changed back.
    Volume::setOutputHundredths(5, -600);
    Volume::setOutputHundredths(5, -300);
    clock.advance(300);
    ASSERT_TRUE(Device::offlineChanges());
    questions = 0;
    connectAndAuthenticate(123456);
    EXPECT_FALSE(sync().asking());
    EXPECT_EQ(questions, 0);
    EXPECT_FALSE(Device::offlineChanges());
}

// A preset saved before connecting stays saved when the offline settings come back, and a later
// change is one no file holds.
TEST_F(OfflineSyncTest, SavingToAFileIsRememberedAcrossACancelledConnection) {
    EXPECT_TRUE(Device::unsavedChanges());
    Device::markSavedToFile();
    EXPECT_FALSE(Device::unsavedChanges());
    connectAndAuthenticate(123456);
    OfflineSync::cancel();
    clock.advance(500);
    EXPECT_TRUE(Device::offlineChanges());
    EXPECT_FALSE(Device::unsavedChanges());
    Volume::setOutputHundredths(5, -600);
    clock.advance(300);
    EXPECT_TRUE(Device::unsavedChanges());
}

// A processor that has the effects but never sends their block is still asked about, once the
// wait for the block is over.
TEST(OfflineSyncWithoutTheBlock, TheQuestionComesAfterTheWait) {
    ManualScheduler clock;
    Device::instance();
    Device::markOfflineChange();
    OfflineSync::imageArriving(true);
    DataCenter::connected = true;
    DataCenter::activeMode.volumes[0] = -900;
    DataCenter::modes[0].volumes[0] = -900;
    OfflineSync::imageStored();
    EXPECT_EQ(DataCenter::activeMode.volumes[0], 0);
    clock.advance(OfflineSync::blockWaitMs - 1);
    EXPECT_FALSE(OfflineSync::instance().asking());
    clock.advance(1);
    ASSERT_TRUE(OfflineSync::instance().asking());
    EXPECT_EQ(OfflineSync::instance().difference()->modes().at(0)[ModeDifference::Part::volume], 1);
}

}  // namespace
