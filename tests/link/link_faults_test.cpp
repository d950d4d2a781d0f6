#include <gtest/gtest.h>

#include <filesystem>

#include "core/files/config7.h"
#include "core/models/equalizer.h"
#include "core/models/preset_import.h"
#include "support/store_filler.h"
#include "support/virtual_connection_fixture.h"

namespace {

const QString otherId = QStringLiteral("AA:BB:CC:00:00:01");

// Each fault of a car's radio or of a processor in trouble, played by the virtual processor
// against the application's whole link.
class LinkFaultsTest : public VirtualConnectionTest {
protected:
    // What the processor indicates before its image when it asks for a password: two replies
    // (greeting, password), its identity and its reserve-switch names.
    static constexpr std::size_t bytesBeforeImage = 7 + 7 + 68 + 64;

    std::size_t imageFrameSize() { return processor().imagePayload().size() + 5; }

    void expectStoreIsTheProcessors() {
        ASSERT_TRUE(DataCenter::initialized);
        const auto& state = processor().state();
        for (std::size_t slot = 0; slot < modeCount; ++slot) {
            EXPECT_EQ(DataCenter::modes[slot], state.modes[slot]) << "mode " << slot;
        }
        EXPECT_EQ(DataCenter::modeIndex, state.current);
        EXPECT_EQ(DataCenter::outputNames, state.outputNames);
        EXPECT_EQ(DataCenter::mutes, state.mutes);
    }

    std::size_t count(const std::string& event) const {
        return static_cast<std::size_t>(std::count(events.begin(), events.end(), event));
    }

    std::size_t writes() const {
        return static_cast<std::size_t>(
            std::count_if(console.lines().begin(), console.lines().end(),
                          [](const auto& line) { return line.rfind("write20Bytes: ", 0) == 0; }));
    }
};

class ImageDropTest : public LinkFaultsTest, public ::testing::WithParamInterface<int> {};

// Where in the image the link drops: 2 bytes into its header, in its middle, before its last
// piece.
std::size_t cutAt(int where, std::size_t imageSize) {
    switch (where) {
        case 0:
            return 2;
        case 1:
            return imageSize / 2;
        default:
            return imageSize - 1;
    }
}

TEST_P(ImageDropTest, AReconnectAfterADropInTheImageDownloadsItWhole) {
    processor().faults().dropAfterSent = bytesBeforeImage + cutAt(GetParam(), imageFrameSize());
    processor().state().modes[2].delays[5] = 321;
    connectAndAuthenticate(123456);
    EXPECT_FALSE(DataCenter::connected);
    EXPECT_FALSE(DataCenter::initialized);
    EXPECT_FALSE(contains("init-finished, initialized no"));
    EXPECT_EQ(MessageCenter::bufferedBytes(), 0U);

    events.clear();
    connectAndAuthenticate(123456);
    // The processor asks for its password again: the cut-off image did not swallow the reply.
    EXPECT_TRUE(contains("authenticate password needed"));
    EXPECT_EQ(count("init-finished, initialized yes"), 1U);
    EXPECT_DOUBLE_EQ(DataCenter::initProgress, 1.0);
    expectStoreIsTheProcessors();
    EXPECT_EQ(DataCenter::modes[2].delays[5], 321);
}

INSTANTIATE_TEST_SUITE_P(HeaderMiddleAndLastPiece, ImageDropTest, ::testing::Values(0, 1, 2));

// The user picked processor A, which did not answer, and after the pause picked B; the radio's
// news about A comes in late.
TEST_F(LinkFaultsTest, ALateDisconnectOfAnEarlierPickNeitherEatsTheGreetingNorTheLink) {
    link.connect(otherId);
    clock.advance(5);
    link.connect(plugin.deviceId());
    EXPECT_TRUE(console.contains("Cancelling the connection to " + otherId.toStdString()));
    // A's "disconnected" arrives at 40 ms, before B's "connected" at 45 ms.
    clock.advance(200);
    ASSERT_TRUE(contains("authenticate password needed"));
    MessageCenter::sendMessage(AuthenticateMessage(123456));
    clock.advance(5000);
    ASSERT_TRUE(DataCenter::initialized);

    // And once B is initialised.
    plugin.sendStaleState(otherId, QStringLiteral("disconnected"));
    clock.advance(50);
    EXPECT_TRUE(DataCenter::connected);
    EXPECT_TRUE(DataCenter::initialized);
    EXPECT_EQ(link.deviceId(), plugin.deviceId());
    Equalizer::setGain({0}, 3, 2.5);
    clock.advance(300);
    EXPECT_EQ(processor().state().modes[0].equalizers[0][3].gain, 250);
}

TEST_F(LinkFaultsTest, AnIndicationUnderAnotherDeviceIdIsIgnored) {
    connectAndAuthenticate(123456);
    events.clear();
    // "Wrong password" from a processor that is not this one.
    plugin.sendStaleValue(otherId, {0xEF, 0xF6, 0x03, 0x02, 0x00, 0x00, 0x02});
    clock.advance(50);
    EXPECT_FALSE(contains("authenticate password wrong"));
    EXPECT_TRUE(DataCenter::connected);
}

TEST_F(LinkFaultsTest, ARefusedPieceEndsItsFrameAndTheLinkGoesOn) {
    connectAndAuthenticate(123456);
    Equalizer::selectChannel(4);
    Equalizer::setLinked(false);
    clock.advance(300);
    processor().state().modes[0].equalizers[4][0].gain = 150;
    const auto before = writes();
    processor().faults().rejectWrite = 2;
    // One frame of 81 bytes: five pieces, the second refused.
    Equalizer::resetGains();
    clock.advance(300);
    EXPECT_EQ(writes() - before, 2U);
    EXPECT_TRUE(console.contains("The radio refused a write; the rest of the frame is dropped"));
    EXPECT_EQ(processor().state().modes[0].equalizers[4][0].gain, 150);

    EXPECT_TRUE(DataCenter::connected);
    Equalizer::resetGains();
    clock.advance(300);
    EXPECT_EQ(processor().state().modes[0].equalizers[4][0].gain, 0);
    EXPECT_TRUE(events.end() == std::find_if(events.begin(), events.end(), [](const auto& e) {
                    return e.rfind("problem", 0) == 0;
                }));
}

// Without its greeting or password the processor never answers: the user hears of it and the
// link closes instead of waiting for ever.
TEST_F(LinkFaultsTest, ARefusedGreetingOrPasswordClosesTheLink) {
    for (const bool password : {false, true}) {
        events.clear();
        link.connect(plugin.deviceId());
        if (password) {
            clock.advance(200);
            ASSERT_TRUE(contains("authenticate password needed"));
            processor().faults().rejectWrite = 1;
            Device::authenticate(123456);
        } else {
            processor().faults().rejectWrite = 1;
        }
        clock.advance(500);
        EXPECT_EQ(count("problem 1: "), 1U) << password;
        EXPECT_FALSE(DataCenter::connected) << password;
        EXPECT_TRUE(contains("connection closed")) << password;
        EXPECT_FALSE(link.deviceId().has_value());
    }
}

TEST_F(LinkFaultsTest, AnImageThatCannotBeReadIsReportedAndTheLinkCloses) {
    connectAndAuthenticate(123456);
    const auto modes = DataCenter::modes;
    link.disconnect();
    clock.advance(100);

    processor().faults().damagedImage = true;
    processor().state().modes[0].delays[0] = 999;
    events.clear();
    connectAndAuthenticate(123456);
    EXPECT_TRUE(contains("problem 0: it names mode 8 as the current one; there are 6"));
    EXPECT_FALSE(contains("init-finished, initialized no"));
    EXPECT_FALSE(contains("init-finished, initialized yes"));
    EXPECT_FALSE(DataCenter::initialized);
    EXPECT_FALSE(DataCenter::connected);
    EXPECT_EQ(DataCenter::modes, modes);
}

TEST_F(LinkFaultsTest, AnImportCutOffByTheLinkLeavesThePartItSentAndSaysSo) {
    connectAndAuthenticate(123456);
    const auto old = processor().state().modes;
    StoreFiller(5).fill();
    const auto preset = DataCenter::modes;
    const auto file = std::filesystem::path(::testing::TempDir()) / "cut.tuner";
    ASSERT_TRUE(Config7::save(file.string()).ok());

    PresetImport import;
    const auto listening = import.listen([&] {
        if (import.slices() == 3 && DataCenter::connected) {
            plugin.dropLink();
        }
    });
    ASSERT_TRUE(import.start(file.string()).ok());
    clock.advance(10000);
    std::filesystem::remove(file);

    EXPECT_TRUE(import.interrupted());
    EXPECT_EQ(import.slices(), 3);
    const auto& modes = processor().state().modes;
    for (std::size_t slot = 0; slot < modeCount; ++slot) {
        EXPECT_EQ(modes[slot].delays, slot < 3 ? preset[slot].delays : old[slot].delays) << slot;
    }
}

}  // namespace
