#pragma once

#include <array>
#include <bitset>
#include <memory>
#include <vector>

#include "core/base/notifier.h"
#include "core/base/subscription.h"
#include "core/response/eq_pair_sum.h"
#include "core/response/eq_response.h"
#include "core/store/mode_model.h"

// What the EQ curve draws besides the selected output's response, as the user chose it: the
// curves of other outputs (the pair partner, and any outputs picked), the selected output and its
// partner summed, and the selected output's phase. None of it is a processor setting. Every
// output drawn keeps a response of its own that follows that output's edits only, so a drag on
// one output leaves the curves of the others as they were.
class EqCurveOverlays {
public:
    // `selected` is the response of the selected output, which the curve keeps.
    explicit EqCurveOverlays(const EqResponse& selected);

    void setPartnerShown(bool shown);
    void setOutputShown(int channel, bool shown);
    void setSumShown(bool shown);
    void setPhaseShown(bool shown);
    bool partnerShown() const { return _partnerShown; }
    bool outputShown(int channel) const;
    bool sumShown() const { return _sumShown; }
    bool phaseShown() const { return _phaseShown; }
    // Called after every change of the options.
    [[nodiscard]] Subscription listen(Notifier::Listener listener) {
        return _changes.listen(std::move(listener));
    }

    // The outputs drawn behind the selected one, in ascending order: its partner when shown and
    // the outputs picked, never the selected output itself.
    std::vector<int> channels() const;
    // The response of an output, kept while it is drawn or summed.
    const EqResponse& response(int channel);
    // The selected output and its partner played together, each with its delay and polarity;
    // at the seat, each also delayed by the way its sound travels, when both distances are known.
    const EqResponse::Curve& pairSum();
    // Whether the pair sum is what reaches the listening position, rather than the electrical
    // sum of the outputs.
    bool sumAtSeat() const;

private:
    void _changed();
    // Lets go of the responses no longer drawn or summed.
    void _release();
    static EqPairSum::Output _outputOf(int channel, const EqResponse& response, bool atSeat);

    const EqResponse& _selected;
    bool _partnerShown = false;
    bool _sumShown = false;
    bool _phaseShown = false;
    std::bitset<outputCount> _outputs;
    std::array<std::unique_ptr<EqResponse>, outputCount> _responses{};
    EqPairSum _sum;
    int _selectedChannel;
    Notifier _changes;
    Subscription _selection;
};
