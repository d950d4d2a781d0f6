/*
 * Maps an output number 1 to 16 onto its chN member through the surround field list.
 */
#include "core/store/surround_model.h"

#include <stdexcept>
#include <string>

namespace {

// ch1 to ch16 follow isOn in the list of fields.
constexpr std::size_t firstChannelField = 1;
// These checks pin ch1 and ch16 to list positions 1 and 16, which the index arithmetic below
// relies on.
static_assert(surroundFields[firstChannelField].member == &SurroundModel::ch1);
static_assert(surroundFields[firstChannelField + 15].member == &SurroundModel::ch16);

}  // namespace

int SurroundModel::*SurroundModel::channelMember(int n) {
    if (n < 1 || n > 16) {
        throw std::out_of_range("surround channel " + std::to_string(n));
    }
    // For example, n = 3 gives position 3, field ch3.
    return surroundFields[firstChannelField + static_cast<std::size_t>(n - 1)].member;
}

int& SurroundModel::channel(int n) {
    return this->*channelMember(n);
}

int SurroundModel::channel(int n) const {
    return this->*channelMember(n);
}
