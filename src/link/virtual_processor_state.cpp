/*
 * Builds the states the virtual processor can start from. One tuned mode with crossovers,
 * left-side delays, trims and EQ bands is copied into slots 0 and 1. Slot 1 then raises both
 * subwoofer volumes and routes dBass to the subwoofer pair. The channel names are filled for all
 * eleven outputs, and resetToFactory clears the modes and switch state.
 */
#include "link/virtual_processor_state.h"

namespace {

// Outputs are numbered 0 to 10 in the order of outputNames, with each left channel directly before
// its right, so `left + 1` is always its partner.
enum Output { tweeterL, tweeterR, midL, midR, wooferL, wooferR, rearL, rearR, center, subL, subR };

// The channel and band index the mode's equalizer arrays directly, so both must lie within their
// sizes. The band is switched on with the given gain and q.
void setBand(ModeModel& mode, int channel, int band, int gain, int q) {
    auto& b = mode.equalizers[static_cast<std::size_t>(channel)][static_cast<std::size_t>(band)];
    b.enabled = 1;
    b.gain = gain;
    b.q = q;
}

ModeModel tunedMode() {
    ModeModel mode;
    auto crossOver = [&mode](int channel, CrossOverModel filters) {
        mode.crossOvers[static_cast<std::size_t>(channel)] = filters;
    };
    // Side 0 is the left channel and side 1 the right one, for example tweeterL + 1 is tweeterR,
    // so each pair gets identical crossovers.
    for (const int side : {0, 1}) {
        crossOver(tweeterL + side, {3500, -24, 20000, 0});
        crossOver(midL + side, {300, -24, 3500, -24});
        crossOver(wooferL + side, {60, -12, 300, -24});
        crossOver(rearL + side, {100, -12, 20000, 0});
        crossOver(subL + side, {20, -12, 70, -24});
    }
    crossOver(center, {150, -12, 12000, -12});

    // The driver sits on the left: the nearer left speakers wait for the right ones.
    mode.delays[tweeterL] = 55;
    mode.delays[midL] = 45;
    mode.delays[wooferL] = 30;
    mode.delays[rearL] = 10;
    mode.volumes[tweeterL] = -300;
    mode.volumes[tweeterR] = -275;
    mode.volumes[subL] = 200;
    mode.volumes[subR] = 200;
    mode.phases[subR] = 1;

    setBand(mode, tweeterL, 22, -250, 20);
    setBand(mode, tweeterL, 27, 150, 14);
    setBand(mode, tweeterR, 22, -200, 20);
    setBand(mode, midL, 9, -300, 30);
    setBand(mode, midR, 9, -275, 30);
    setBand(mode, midL, 14, 125, 10);
    setBand(mode, wooferL, 6, 200, 25);
    setBand(mode, subL, 3, 300, 40);
    setBand(mode, subL, 6, -200, 50);
    setBand(mode, subR, 3, 300, 40);
    setBand(mode, subR, 6, -200, 50);
    mode.masterVolume = -6;
    return mode;
}

}  // namespace

VirtualProcessorState VirtualProcessorState::carInstallation() {
    VirtualProcessorState state;
    // Slot 1 starts as the same tuned mode, and only the lines after this one make it differ.
    state.modes[0] = tunedMode();
    state.modes[1] = tunedMode();
    state.modes[1].volumes[subL] = 500;
    state.modes[1].volumes[subR] = 500;
    state.modes[1].panoramic.dBass.isOn = 1;
    state.modes[1].panoramic.dBass.ch1 = subL;
    state.modes[1].panoramic.dBass.ch2 = subR;
    state.inputNames = {"Front L", "Front R", "Rear L", "Rear R", "Center", "Sub"};
    state.outputNames = {"Tweeter L", "Tweeter R", "Mid L",  "Mid R", "Woofer L", "Woofer R",
                         "Rear L",    "Rear R",    "Center", "Sub L", "Sub R"};
    return state;
}

void VirtualProcessorState::resetToFactory() {
    // Input and output names, the password and bluetoothSlave are left untouched. savedModes keeps
    // only bit 0 set.
    modes = {};
    current = 0;
    savedModes = 0b000001;
    source = 0;
    mutes = {};
    reserveFlags = {};
}
