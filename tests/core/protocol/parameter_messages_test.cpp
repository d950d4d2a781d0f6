/*
 * Checks the bytes that parameter messages build from values put into the store, and the command
 * table that maps codes to names. A frame is EE, a code, a payload length, the payload and then a
 * checksum. The checksum is the low byte of the payload's sum: 04 + D2 = D6 for a delay of 1234. A
 * per-channel command adds the channel to a base code, as 0x12 for the volume of output 2 and 0x2F
 * for the delay of output 15.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/base/console_capture.h"
#include "core/protocol/message/command.h"
#include "core/protocol/message/cross_over_message.h"
#include "core/protocol/message/delay_message.h"
#include "core/protocol/message/effect_message.h"
#include "core/protocol/message/equalizer_frequency_message.h"
#include "core/protocol/message/equalizer_gain_message.h"
#include "core/protocol/message/equalizer_q_value_message.h"
#include "core/protocol/message/frequency_message.h"
#include "core/protocol/message/frequency_mix_message.h"
#include "core/protocol/message/gain_message.h"
#include "core/protocol/message/master_volume_message.h"
#include "core/protocol/message/mix_mask_message.h"
#include "core/protocol/message/mix_message.h"
#include "core/protocol/message/mute_message.h"
#include "core/protocol/message/noise_message.h"
#include "core/protocol/message/panoramic_message.h"
#include "core/protocol/message/phase_message.h"
#include "core/protocol/message/q_value_message.h"
#include "core/protocol/message/source_message.h"
#include "core/protocol/message/volume_message.h"
#include "core/store/data_center.h"
#include "support/hex.h"

namespace {

// One message, paired with the frame it must build, written as hex text.
struct Case {
    std::unique_ptr<Message> message;
    std::string frame;
};

void expectFrames(const std::vector<Case>& cases) {
    for (const auto& [message, frame] : cases) {
        // Both sides are compared as hex text so a mismatch prints readable bytes, tagged with the
        // message name.
        EXPECT_EQ(toHex(message->build()), toHex(hex(frame))) << message->name();
    }
}

// Builds an M from the arguments, which name channels, bands or routes.
template <class M, class... Args>
Case frame(std::string bytes, Args... args) {
    return {std::make_unique<M>(args...), std::move(bytes)};
}

TEST(ParameterMessages, LevelTimeAndSwitchFramesCarryTheStoredValues) {
    auto& mode = DataCenter::activeMode;
    mode.volumes[2] = -1000;
    mode.volumes[3] = -10;
    mode.delays[0] = 1234;
    mode.phases[15] = 1;
    mode.masterVolume = -10;
    DataCenter::mutes[4] = 1;
    DataCenter::modeIndex = 3;
    DataCenter::source = 2;
    mode.crossOvers[1] = {
        .highFrequency = 80, .highSlope = -12, .lowFrequency = 20000, .lowSlope = 0};
    mode.mixRoutes[1][4] = 75;
    mode.mixInputs[1].phase = 1;
    mode.highLevelRoutes[15][9] = 100;
    mode.frequencyMix = {1, 30, 70};
    mode.mixMap = {0, 1, 255, 3, 4, 5};

    std::vector<Case> cases;
    // -1000 / 25 = -40, sent as 0xD8.
    cases.push_back(frame<VolumeMessage>("EE 12 01 D8 D8", 2));
    cases.push_back(frame<VolumeMessage>("EE 13 01 00 00", 3));  // -0.10 dB is cut to 0
    cases.push_back(frame<DelayMessage>("EE 20 02 04 D2 D6", 0));
    cases.push_back(frame<PhaseMessage>("EE 3F 01 01 01", 15));
    cases.push_back(frame<MasterVolumeMessage>("EE 07 01 F6 F6"));
    // The channel byte comes first, then the mute value.
    cases.push_back(frame<MuteMessage>("EE 03 02 04 01 05", 4));
    // The effect frame carries the mode index, and the source frame the source.
    cases.push_back(frame<EffectMessage>("EE 01 01 03 03"));
    cases.push_back(frame<SourceMessage>("EE 05 01 02 02"));
    // Channel 1, then 0x0050 = 80, 0xF4 = -12, 0x4E20 = 20000 and the low slope 0; the payload sum
    // 0x1B3 leaves the checksum 0xB3.
    cases.push_back(frame<CrossOverMessage>("EE 51 07 01 00 50 F4 4E 20 00 B3", 1));
    // 0xCB is 0x80 for the mix input's phase plus the level 75; the next frame has no phase bit,
    // so 100 goes as 0x64.
    cases.push_back(frame<MixMessage>("EE 0D 04 02 03 04 CB D4", 3, 1, 4));
    cases.push_back(frame<MixMessage>("EE 0D 04 00 0F 09 64 7C", 0, 15, 9));
    // The gates still hold their defaults here: no flags, and level -65 with time 10 for each.
    cases.push_back(frame<NoiseMessage>("EE 0E 07 00 BF 0A BF 0A BF 0A 5B"));
    cases.push_back(frame<FrequencyMixMessage>("EE F2 03 01 1E 46 65"));
    // The mix map's 255 is sent as FF.
    cases.push_back(frame<MixMaskMessage>("EE F8 06 00 01 FF 03 04 05 0C"));
    cases.push_back(frame<PanoramicMessage>("EE E3 03 1C 00 03 1F", 28, 3));
    expectFrames(cases);
}

TEST(ParameterMessages, NoiseFlagsCarryOnAndStandbyPerGate) {
    auto& gates = DataCenter::activeMode.noises;
    gates[0].isOn = 1;
    gates[2].isOn = 1;
    gates[1].standby = true;
    gates[1].value = -90;
    gates[2].time = 20;
    // Flags: on bits 0 and 2, standby bit 3 + 1.
    std::vector<Case> cases;
    // Gate 1's -90 goes as A6, and gate 2's time of 20 goes as 14.
    cases.push_back(frame<NoiseMessage>("EE 0E 07 15 BF 0A A6 0A BF 14 61"));
    expectFrames(cases);
}

TEST(ParameterMessages, SingleBandFramesCarryChannelBandAndValue) {
    auto& band = DataCenter::activeMode.equalizers[2][3];
    band.gain = -350;
    band.q = 70;
    band.frequency = 1000;
    std::vector<Case> cases;
    // The gain is a two-byte signed value: -350 is 0xFEA2.
    cases.push_back(frame<GainMessage>("EE E0 04 02 03 FE A2 A5", 2, 3));
    cases.push_back(frame<QValueMessage>("EE E1 03 02 03 46 4B", 2, 3));
    cases.push_back(frame<FrequencyMessage>("EE E2 04 02 03 03 E8 F0", 2, 3));
    expectFrames(cases);
}

TEST(ParameterMessages, WholeChannelFramesCarryAllBandsAndTheBandMask) {
    auto& loud = DataCenter::activeMode.equalizers[7];
    for (int b = 0; b < bandCount; ++b) {
        loud[b].enabled = 1;
        // Gains run from -900 (0xFC7C) for band 0, up in steps of 50.
        loud[b].gain = (b - 18) * 50;
    }
    auto& sparse = DataCenter::activeMode.equalizers[0];
    sparse[0].enabled = 1;
    sparse[35].enabled = 1;

    const ConsoleCapture console;
    std::vector<Case> cases;
    // The length 0x4D = 77 is 36 two-byte gains plus a 5-byte band mask, here 0F FF FF FF FF for
    // all 36 bands.
    cases.push_back(frame<EqualizerGainMessage>(
        "EE 47 4D FC7CFCAEFCE0FD12FD44FD76FDA8FDDAFE0CFE3EFE70FEA2FED4FF06FF38FF6AFF9CFFCE"
        "000000320064009600C800FA012C015E019001C201F402260258028A02BC02EE032003520FFFFFFFFF 72",
        7));
    // Channel 0's frequencies are still defaults, and its mask 08 00 00 00 01 holds only bands 35
    // and 0.
    cases.push_back(frame<EqualizerFrequencyMessage>(
        "EE 80 4D 00140019001F00280032003F00500064007D00A000C800FA013B019001F40235027602CB"
        "032003E804E20591064007D009C40C4E0FA01388189C1A901C841F40271030D43E804E200800000001 9B",
        0));
    // One Q byte per band, so the length is 36 + 5 = 41 = 0x29.
    cases.push_back(frame<EqualizerQValueMessage>(
        "EE 70 29 "
        "4646464646464646464646464646465A465A4646465A46464646464646646446464646460800000001 59",
        0));
    expectFrames(cases);
    // One line per frame built, not one per time its payload is asked for.
    const auto& lines = console.lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) { return line.starts_with("MASK: "); }),
              3);
    // 2^36 - 1 is the mask of channel 7, which has every band on.
    EXPECT_TRUE(console.contains("MASK: 68719476735"));
}

// The commands' codes never overlap, and only the two password commands are kept from the
// console: the table is the one place that says so.
TEST(Commands, CodesDoNotOverlapAndOnlyPasswordsAreKeptFromTheConsole) {
    // Each command covers the codes from code to code + count - 1, so the table must be sorted,
    // with no range reaching into the next.
    for (std::size_t i = 1; i < commands.size(); ++i) {
        EXPECT_GE(commands[i].code, commands[i - 1].code + commands[i - 1].count)
            << commands[i].name;
    }
    for (int code = 0; code < 256; ++code) {
        // Only the code byte varies; the first byte marks the frame as outgoing.
        const std::array<std::uint8_t, 2> frame = {Message::startOut,
                                                   static_cast<std::uint8_t>(code)};
        EXPECT_EQ(Message::carriesPassword(frame), code == 0xF0 || code == 0xF1) << code;
    }
    // 0x4F falls in the channel-gain range, and 0x50 falls in no range.
    EXPECT_EQ(Command::of(0x4F)->name, "channel gains");
    EXPECT_EQ(Command::of(0x50), nullptr);
    EXPECT_EQ(DelayMessage(15).code(), 0x2F);
    EXPECT_EQ(EqualizerQValueMessage(3).code(), 0x73);
}

}  // namespace
