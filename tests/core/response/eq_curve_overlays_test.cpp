// Which other outputs the EQ curve draws, and that each of their curves follows its own output.
#include "core/response/eq_curve_overlays.h"

#include <gtest/gtest.h>

#include <map>

#include "core/models/cross_over.h"
#include "core/models/device.h"
#include "core/models/equalizer.h"
#include "core/store/data_center.h"
#include "support/controller_fixture.h"

namespace {

// The overlays follow the selected response, which follows channel 0 of the store.
class EqCurveOverlaysTest : public ControllerTest {
protected:
    EqCurveOverlaysTest() {
        DataCenter::selectedChannel = 0;
        selected.followStore();
    }

    // Records the revision of each drawn curve, so comparing two records shows which curves were
    // computed again.
    std::map<int, std::uint64_t> revisions() {
        std::map<int, std::uint64_t> drawn;
        for (const int channel : overlays.channels()) {
            drawn[channel] = overlays.response(channel).revision();
        }
        return drawn;
    }

    EqResponse selected;
    // Declared after selected, so selected is built before overlays takes it.
    EqCurveOverlays overlays{selected};
};

TEST_F(EqCurveOverlaysTest, DrawsThePartnerAndTheOutputsPickedButNeverTheSelectedOne) {
    int told = 0;
    // Each of the three setter calls below notifies listeners once.
    const auto subscription = overlays.listen([&told] { ++told; });
    overlays.setOutputShown(0, true);
    overlays.setOutputShown(5, true);
    overlays.setPartnerShown(true);
    EXPECT_EQ(told, 3);
    struct Case {
        int selected;
        bool partner;
        std::vector<int> drawn;
    };
    // The partner pairs 0 with 1 and 4 with 5. The selected output is left out, a picked output
    // that is also the partner is drawn once, and channels come in ascending order.
    for (const auto& c : {Case{0, true, {1, 5}}, Case{5, true, {0, 4}}, Case{4, true, {0, 5}},
                          Case{4, false, {0, 5}}, Case{5, false, {0}}}) {
        overlays.setPartnerShown(c.partner);
        Equalizer::selectChannel(c.selected);
        EXPECT_EQ(overlays.channels(), c.drawn) << c.selected << " " << c.partner;
    }
    overlays.setOutputShown(0, false);
    // Output 5 is still picked but is the selected output, and the partner is off, so nothing is
    // drawn.
    EXPECT_TRUE(overlays.channels().empty());
    EXPECT_FALSE(overlays.outputShown(0));
    EXPECT_TRUE(overlays.outputShown(5));
}

// A curve drawn is computed again when its own output changes (an edit, a linked edit, replaced
// data), and then equals a fresh one; edits of other outputs leave it as it was.
TEST_F(EqCurveOverlaysTest, ACurveFollowsItsOwnOutputOnly) {
    overlays.setPartnerShown(true);
    overlays.setOutputShown(4, true);
    overlays.setOutputShown(7, true);
    // The partner of the selected output 0 is 1.
    ASSERT_EQ(overlays.channels(), (std::vector<int>{1, 4, 7}));
    struct Case {
        const char* edit;
        std::function<void()> apply;
        std::vector<int> changed;
    };
    const std::vector<Case> cases = {
        {"a band of 4", [] { Equalizer::setGain({4}, 3, -6.5); }, {4}},
        {"the selected output alone", [] { Equalizer::setGain({0}, 3, 2); }, {}},
        {"the selected output linked",
         [] {
             // A linked edit of outputs 0 and 1 reaches the drawn partner.
             Equalizer::setFrequency({0, 1}, 9, 700);
         },
         {1}},
        {"a crossover of 7", [] { CrossOver::setLowSlope({7}, -24); }, {7}},
        {"an output not drawn", [] { CrossOver::setHighSlope({9}, -12); }, {}},
        {"replaced data",
         [] {
             DataCenter::activeMode.equalizers[1][20].gain = 450;
             DataCenter::activeMode.crossOvers[4].highFrequency = 300;
             // Writing the store directly and then refreshing the device stands for data replaced
             // as a whole. Only the drawn outputs whose data changed, 1 and 4, are computed again.
             Device::refresh();
         },
         {1, 4}},
    };
    for (const auto& c : cases) {
        const auto before = revisions();
        c.apply();
        const auto after = revisions();
        for (const auto& [channel, revision] : before) {
            const bool expected =
                std::find(c.changed.begin(), c.changed.end(), channel) != c.changed.end();
            EXPECT_EQ(after.at(channel) != revision, expected) << c.edit << ", output " << channel;
            EqResponse fresh;
            fresh.followChannel(channel);
            // Point by point over the whole grid, each drawn curve must equal one built fresh for
            // its output, whether or not it changed.
            for (std::size_t i = 0; i < EqResponse::gridSize; ++i) {
                ASSERT_EQ(overlays.response(channel).freqGainPairs()[i].gain,
                          fresh.freqGainPairs()[i].gain)
                    << c.edit << ", output " << channel << ", point " << i;
            }
        }
    }
}

}  // namespace
