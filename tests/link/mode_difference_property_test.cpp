// Whatever two mode states are, the difference between them takes the virtual processor from the
// one to the other in every field its commands carry.
#include <gtest/gtest.h>

#include "core/base/console_capture.h"
#include "core/base/manual_scheduler.h"
#include "core/models/mode_difference.h"
#include "core/protocol/communicator.h"
#include "core/protocol/message/init_message.h"
#include "core/protocol/message_center.h"
#include "core/store/data_center.h"
#include "link/virtual_processor.h"
#include "support/store_filler.h"

namespace {

// Frames go straight into the processor, which then answers into nowhere.
class DirectLink : public Communicator {
public:
    // Registering in the constructor puts the link in place before the test sends any message.
    explicit DirectLink(VirtualProcessor& processor) : _processor(processor) {
        Communicator::registerLink(this);
    }

    // Each frame goes to the processor whole and inside this call, with no splitting or delay, and
    // is always reported as sent.
    bool sendData(const Bytes& frame) override {
        _processor.receive(frame);
        return true;
    }

private:
    VirtualProcessor& _processor;
};

// Row counts are indexed by route kind in the same order as the kind loops in carried and mixed.
constexpr std::array<int, routeKindCount> rowsOfKind = {highLevelInputCount, lowLevelInputCount,
                                                        digitalInputCount, mixSlotCount};

VirtualProcessorOptions openProcessor() {
    VirtualProcessorOptions options;
    // Clearing the password lets the processor accept the greeting alone.
    options.password.reset();
    return options;
}

// What no command carries is the target's in both, so that the rest compares exactly.
ModeModel carried(ModeModel mode, const ModeModel& target) {
    // Reserved fields, disabled flags and the surround reserved value are copied from the target,
    // so the comparison covers only what commands set.
    mode.reserved = target.reserved;
    for (int kind = 0; kind < routeKindCount; ++kind) {
        for (int row = 0; row < rowsOfKind[static_cast<std::size_t>(kind)]; ++row) {
            mode.input(kind, row).disabled = target.input(kind, row).disabled;
        }
    }
    mode.panoramic.surround.reserved = target.panoramic.surround.reserved;
    return mode;
}

// `from` with some of its parts taken from `other`: a few, many or all of them.
ModeModel mixed(const ModeModel& from, const ModeModel& other, StoreFiller& random) {
    // random.next(3) picks a rate of 2, 20 or 100 percent. At 100, take() always holds because
    // next(100) is below 100, so every listed part comes from `other`.
    const int percent = std::array{2, 20, 100}[static_cast<std::size_t>(random.next(3))];
    const auto take = [&] { return random.next(100) < percent; };
    ModeModel to = from;
    for (std::size_t c = 0; c < outputCount; ++c) {
        if (take())
            to.volumes[c] = other.volumes[c];
        if (take())
            to.delays[c] = other.delays[c];
        if (take())
            to.phases[c] = other.phases[c];
        if (take())
            to.crossOvers[c] = other.crossOvers[c];
        for (std::size_t b = 0; b < bandCount; ++b) {
            if (take())
                to.equalizers[c][b] = other.equalizers[c][b];
        }
    }
    for (int kind = 0; kind < routeKindCount; ++kind) {
        for (int row = 0; row < rowsOfKind[static_cast<std::size_t>(kind)]; ++row) {
            if (take())
                to.input(kind, row).phase = other.input(kind, row).phase;
            for (std::size_t c = 0; c < outputCount; ++c) {
                if (take())
                    to.routes(kind, row)[c] = other.routes(kind, row)[c];
            }
        }
    }
    if (take())
        to.masterVolume = other.masterVolume;
    if (take())
        to.mixMap = other.mixMap;
    if (take())
        to.noises = other.noises;
    if (take())
        to.frequencyMix = other.frequencyMix;
    for (int item = PanoramicModel::firstItem; item <= PanoramicModel::lastItem; ++item) {
        // Because of the && short-circuit, take() is drawn only for items that exist, so null
        // items consume no random number.
        if (auto* value = to.panoramic.item(item); value != nullptr && take()) {
            *value = *other.panoramic.item(item);
        }
    }
    return to;
}

TEST(ModeDifferenceProperty, TakesTheProcessorToTheTargetForRandomPairs) {
    ManualScheduler clock;
    ConsoleCapture console;
    VirtualProcessor processor(openProcessor());
    // The sink discards every answer the processor sends back.
    processor.attach([](const Bytes&) {});
    DirectLink link(processor);
    DataCenter::connected = true;
    MessageCenter::sendMessage(InitMessage());  // without a password the greeting opens it
    ASSERT_TRUE(processor.authenticated());

    // A fixed seed makes the 400 pairs the same on every run.
    StoreFiller random(2026);
    for (int pair = 0; pair < 400; ++pair) {
        ModeModel from;
        ModeModel other;
        random.fillMode(from);
        random.fillMode(other);
        const auto to = mixed(from, other, random);
        // DataCenter's active mode and the processor's slot 0 both start as `from`, so the
        // difference is applied to matching states.
        DataCenter::activeMode = from;
        processor.state().current = 0;
        processor.state().currentMode() = from;

        ModeDifference::applyTo(to);
        // Advancing the clock gives any send scheduled by applyTo time to run before the check.
        clock.advance(200);

        // Both the processor's current mode and DataCenter's copy must equal the target, and the
        // pair index is printed on failure.
        ASSERT_EQ(carried(processor.state().currentMode(), to), to) << "pair " << pair;
        ASSERT_EQ(carried(DataCenter::activeMode, to), to) << "pair " << pair;
    }
}

}  // namespace
