#include "link/virtual_processor.h"

#include <gtest/gtest.h>

#include "core/console_capture.h"
#include "core/data_center/data_center.h"
#include "core/manual_scheduler.h"
#include "core/message2/load_message.h"
#include "core/message2/surround_bass_message.h"

namespace {

// What the virtual processor sends about itself decodes into exactly its own state, for every
// protocol version it can play.
TEST(VirtualProcessor, ItsImageAndBlockDecodeIntoItsOwnState) {
    const ManualScheduler clock;
    const ConsoleCapture console;
    for (const int version : {1, 2, 3}) {
        VirtualProcessorOptions options;
        options.protocolVersion = version;
        VirtualProcessor processor(options);
        processor.state().current = 1;
        processor.state().reserveFlags = {true, false, true};

        const auto image = processor.imagePayload();
        EXPECT_EQ(image.size(),
                  version == 1 ? LoadMessage::payloadSizeVersion1 : LoadMessage::payloadSize);
        LoadMessage::apply(image);
        const auto block = processor.surroundBassPayload();
        EXPECT_EQ(block.size(), SurroundBassMessage::payloadSize);
        SurroundBassMessage::apply(block);

        EXPECT_EQ(DataCenter::protocolVersion, version);
        EXPECT_EQ(DataCenter::modeIndex, 1);
        EXPECT_EQ(DataCenter::outputNames, processor.state().outputNames);
        for (int slot = 0; slot < modeCount; ++slot) {
            auto expected = processor.state().modes[static_cast<std::size_t>(slot)];
            if (version == 1) {
                // Protocol 1 carries no mix block: the store keeps its own.
                expected.mixMap = DataCenter::modes[static_cast<std::size_t>(slot)].mixMap;
                expected.mixRoutes = DataCenter::modes[static_cast<std::size_t>(slot)].mixRoutes;
                expected.mixInputs = DataCenter::modes[static_cast<std::size_t>(slot)].mixInputs;
            }
            EXPECT_EQ(DataCenter::modes[static_cast<std::size_t>(slot)], expected)
                << "version " << version;
        }
        const std::array<bool, 3> expectedFlags = {version != 1, false, version != 1};
        EXPECT_EQ(DataCenter::reserveFlags, expectedFlags);
    }
}

}  // namespace
