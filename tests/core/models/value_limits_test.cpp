// Real values from entry boxes, files and the mouse become integers only once they are held
// within what they set: a value beyond a limit is that limit, never what an overflowing
// conversion happens to give (3e9 or 1e20 do not fit an int).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <vector>

#include "core/models/delay.h"
#include "core/models/equalizer.h"
#include "core/models/frequency_mix.h"
#include "core/models/noise.h"
#include "core/models/volume.h"
#include "core/protocol/message2/image_mode_block.h"
#include "core/store/data_center.h"
#include "support/controller_fixture.h"

namespace {

using ValueLimitsTest = ControllerTest;

ModeModel& active() {
    return DataCenter::activeMode;
}

// Each controller holds a value within what its stored field and its message carry, so that the
// processor reads what the store holds (one byte carries only a value's low 8 bits); volumes and
// gate levels within the user's limits, which lie inside those.
TEST_F(ValueLimitsTest, ControllersHoldRealValuesWithinWhatTheirFieldsCarry) {
    struct Case {
        const char* what;
        std::function<void(double)> set;
        std::function<int()> stored;
        int low;
        int high;
    };
    const std::vector<Case> cases = {
        {"EQ gain", [](double v) { Equalizer::setGain({0}, 3, v); },
         [] { return active().equalizers[0][3].gain; }, -32768, 32767},
        {"EQ Q", [](double v) { Equalizer::setQValue({0}, 3, v); },
         [] { return active().equalizers[0][3].q; }, 0, 255},
        {"delay", [](double v) { Delay::set({1}, v); }, [] { return active().delays[1]; }, 0,
         65535},
        {"output volume", [](double v) { Volume::setOutput(2, v); },
         [] { return active().volumes[2]; }, -2000, 2000},
        {"master volume", [](double v) { Volume::setMaster(v); },
         [] { return active().masterVolume; }, -30, 5},
        {"gate threshold", [](double v) { Noise::setValue(0, v); },
         [] { return active().noises[0].value; }, -90, -50},
        {"gate time", [](double v) { Noise::setTime(1, v); },
         [] { return active().noises[1].time; }, 1, 20},
        {"front mixing share", [](double v) { FrequencyMix::setFront(v); },
         [] { return active().frequencyMix[1]; }, 0, 100},
        {"rear mixing share", [](double v) { FrequencyMix::setRear(v); },
         [] { return active().frequencyMix[2]; }, 0, 100},
    };
    for (const auto& c : cases) {
        for (const double beyond : {3e9, 1e20, std::numeric_limits<double>::infinity()}) {
            c.set(beyond);
            EXPECT_EQ(c.stored(), c.high) << c.what << " " << beyond;
            c.set(-beyond);
            EXPECT_EQ(c.stored(), c.low) << c.what << " " << -beyond;
        }
    }
    // The master volume goes out as its lowest limit.
    Volume::setMaster(-1e20);
    clock.advance(100);
    const Bytes lowest{0xEE, 0x07, 0x01, 0xE2, 0xE2};
    EXPECT_NE(std::find(link.frames.begin(), link.frames.end(), lowest), link.frames.end());
}

// The image sends volumes and EQ gains as signed quarter-dB bytes: a value beyond one is sent as
// the nearest it carries, not as its low 8 bits (40 dB came back as -24 dB).
TEST_F(ValueLimitsTest, TheImageSendsLevelsBeyondAByteAsTheNearestItCarries) {
    ModeModel mode;
    mode.volumes[0] = 4000;
    mode.equalizers[0][0].gain = -4000;
    ByteWriter writer;
    ImageModeBlock::write(writer, mode, 0, 2);
    ModeModel back;
    ByteReader reader(writer.data());
    ImageModeBlock::read(reader, back, 2);
    EXPECT_EQ(back.volumes[0], 127 * 25);
    EXPECT_EQ(back.equalizers[0][0].gain, -128 * 25);
}

}  // namespace
