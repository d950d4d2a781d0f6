/*
 * Tests for PresetImport, which loads a preset file saved by Config7 into DataCenter::modes and
 * notifies the screens. When a processor is connected, it then sends the file in numbered slices,
 * driven by importAcknowledged events. The fixture gives each test its own temporary folder. The
 * tests cover progress reports, loading without a connection, failed loads, stopping early, link
 * drops, and the extension rule of Config7::saveAs.
 */
#include "core/models/preset_import.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/files/config7.h"
#include "core/models/delay.h"
#include "core/models/device.h"
#include "core/protocol/processor_events.h"
#include "core/store/data_center.h"
#include "support/controller_fixture.h"

namespace {

class PresetImportTest : public ControllerTest {
protected:
    // The folder is named after the running test, so tests never share files, and it is removed
    // along with the fixture.
    PresetImportTest() { std::filesystem::create_directories(folder); }
    ~PresetImportTest() override { std::filesystem::remove_all(folder); }

    std::string path(const char* name) const { return (folder / name).string(); }
    // Posts one importAcknowledged event, which is what moves an import to its next slice.
    void acknowledge() { ProcessorEvents::importAcknowledged().add(1); }

    std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) /
                                   ::testing::UnitTest::GetInstance()->current_test_info()->name();
};

TEST_F(PresetImportTest, LoadsTheFileThenSendsASliceForEachAcknowledgement) {
    DataCenter::connected = true;
    DataCenter::modes[2].delays[0] = 77;
    ASSERT_TRUE(Config7::save(path("a.tuner")).ok());
    // Clearing the modes after saving ensures the 77 seen later can only come from the file.
    DataCenter::modes = {};
    int dataUpdates = 0;
    const auto updated =
        ProcessorEvents::dataUpdated().listen([&](const std::monostate&) { ++dataUpdates; });
    int delayNotes = 0;
    const auto redrawn = Delay::instance().listen([&] { ++delayNotes; });

    PresetImport import;
    std::vector<double> progress;
    const auto listening = import.listen([&] { progress.push_back(import.progress()); });
    // start loads the file into DataCenter::modes at once and raises one dataUpdated event before
    // any acknowledgement.
    ASSERT_TRUE(import.start(path("a.tuner")).ok());
    EXPECT_EQ(DataCenter::modes[2].delays[0], 77);
    EXPECT_EQ(dataUpdates, 1);
    for (int ack = 1; ack <= 9; ++ack) {
        // Screens are notified once on load and again after the seventh acknowledgement, when the
        // import finishes.
        EXPECT_EQ(delayNotes, ack <= 7 ? 1 : 2) << ack;
        acknowledge();
    }
    // Nine acknowledgements give eight frames, each marked as an import slice and numbered from 0.
    ASSERT_EQ(link.frames.size(), 8U);
    for (std::size_t slice = 0; slice < 8; ++slice) {
        EXPECT_EQ(link.frames[slice][4], 2) << slice;  // an import slice
        EXPECT_EQ(link.frames[slice][5], slice);
    }
    // Progress is reported once per acknowledgement up to the seventh, in sevenths from 1/7 to
    // 1.0.
    ASSERT_EQ(progress.size(), 7U);
    EXPECT_DOUBLE_EQ(progress.front(), 1.0 / 7);
    EXPECT_DOUBLE_EQ(progress.back(), 1.0);
    EXPECT_TRUE(import.finished());
    EXPECT_EQ(delayNotes, 2);  // every screen shows the file at once, and again once it is done
}

// Without a processor the file goes into the application only: every screen shows it, nothing
// is sent, and acknowledgements that might still come mean nothing.
TEST_F(PresetImportTest, WithoutAConnectionTheFileIsOnlyLoaded) {
    DataCenter::connected = false;
    DataCenter::modes[1].delays[3] = 55;
    ASSERT_TRUE(Config7::save(path("offline.tuner")).ok());
    DataCenter::modes = {};
    int delayNotes = 0;
    const auto redrawn = Delay::instance().listen([&] { ++delayNotes; });
    PresetImport import;
    ASSERT_TRUE(import.start(path("offline.tuner")).ok());
    // With DataCenter::connected false at start, the import never reaches the processor, and a
    // later acknowledgement neither sends nor counts a slice.
    EXPECT_FALSE(import.reachesProcessor());
    EXPECT_EQ(DataCenter::modes[1].delays[3], 55);
    EXPECT_EQ(delayNotes, 1);
    acknowledge();
    EXPECT_TRUE(link.frames.empty());
    EXPECT_EQ(import.slices(), 0);
    EXPECT_FALSE(import.interrupted());
}

TEST_F(PresetImportTest, AFileThatDoesNotLoadSendsNothing) {
    // A readable file that is not a preset gives notPreset, and a missing file gives unreadable.
    std::ofstream(folder / "notes.tuner") << "hello";
    struct Case {
        const char* file;
        LoadResult::Outcome outcome;
    };
    for (const auto& [file, outcome] : {Case{"notes.tuner", LoadResult::notPreset},
                                        Case{"absent.tuner", LoadResult::unreadable}}) {
        PresetImport import;
        EXPECT_EQ(import.start(path(file)).outcome, outcome) << file;
        // An acknowledgement after a failed start sends no slice.
        acknowledge();
    }
    EXPECT_TRUE(link.frames.empty());
}

TEST_F(PresetImportTest, AStoppedImportSendsNoFurtherSlice) {
    DataCenter::connected = true;
    ASSERT_TRUE(Config7::save(path("b.tuner")).ok());
    {
        PresetImport import;
        ASSERT_TRUE(import.start(path("b.tuner")).ok());
        // One acknowledgement sends one slice; after stop, further ones are ignored.
        acknowledge();
        import.stop();
        acknowledge();
        EXPECT_EQ(import.slices(), 1);
    }
    // Even after the import is destroyed, an acknowledgement sends nothing more.
    acknowledge();
    EXPECT_EQ(link.frames.size(), 2U);
}

TEST_F(PresetImportTest, SavingAppendsTheExtensionUnlessTheNameEndsInItInAnyCase) {
    // The extension check ignores case, so upper.TUNER and mixed.Tuner keep their names, while
    // dotted.tune does not match and gains .tuner.
    for (const char* name : {"plain", "upper.TUNER", "mixed.Tuner", "dotted.tune"}) {
        ASSERT_TRUE(Config7::saveAs(path(name)).ok()) << name;
    }
    for (const char* name : {"plain.tuner", "upper.TUNER", "mixed.Tuner", "dotted.tune.tuner"}) {
        EXPECT_TRUE(std::filesystem::exists(folder / name)) << name;
    }
    EXPECT_FALSE(std::filesystem::exists(folder / "upper.TUNER.tuner"));
    // Saving into a folder that does not exist reports failure.
    EXPECT_FALSE(Config7::saveAs(path("missing/folder/x")).ok());
}

// The processor applies each slice as it arrives: an import that ends early says so, and after how
// many slices.
TEST_F(PresetImportTest, ALinkDropOrAStopBeforeTheLastSliceInterruptsTheImport) {
    ASSERT_TRUE(Config7::save(path("a.tuner")).ok());
    // The loop runs once ending in a link drop and once ending in a stop, each after three slices.
    for (const bool drop : {true, false}) {
        DataCenter::connected = true;
        PresetImport import;
        int notes = 0;
        const auto listening = import.listen([&] { ++notes; });
        ASSERT_TRUE(import.start(path("a.tuner")).ok());
        acknowledge();
        acknowledge();
        acknowledge();
        EXPECT_FALSE(import.interrupted());
        if (drop) {
            Device::disconnect();
            // Three progress notes come from the acknowledgements, plus one for the drop.
            EXPECT_EQ(notes, 4) << "listeners hear of the drop";
        } else {
            import.stop();
        }
        EXPECT_TRUE(import.interrupted()) << drop;
        // slices counts the slices sent before the import was cut off.
        EXPECT_EQ(import.slices(), 3) << drop;
        const auto sent = link.frames.size();
        acknowledge();
        EXPECT_EQ(link.frames.size(), sent) << "nothing follows";
        link.frames.clear();
    }
}

// With no connection nothing is sent, so a stop has nothing to cut off.
TEST_F(PresetImportTest, AnImportWithoutAProcessorIsNeverCutOff) {
    ASSERT_TRUE(Config7::save(path("a.tuner")).ok());
    DataCenter::connected = false;
    PresetImport import;
    ASSERT_TRUE(import.start(path("a.tuner")).ok());
    acknowledge();
    import.stop();
    EXPECT_FALSE(import.interrupted());
}

TEST_F(PresetImportTest, AFinishedImportIsNotInterruptedByTheLinkDroppingLater) {
    ASSERT_TRUE(Config7::save(path("a.tuner")).ok());
    DataCenter::connected = true;
    PresetImport import;
    ASSERT_TRUE(import.start(path("a.tuner")).ok());
    // acknowledgements is the number needed to finish; a drop or stop after that leaves the import
    // finished and not interrupted.
    for (int ack = 0; ack < PresetImport::acknowledgements; ++ack) {
        acknowledge();
    }
    Device::disconnect();
    import.stop();
    EXPECT_TRUE(import.finished());
    EXPECT_FALSE(import.interrupted());
}

}  // namespace
