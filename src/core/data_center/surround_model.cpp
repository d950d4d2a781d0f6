/*
 * Reaches the sixteen channel fields by number through a table of member pointers, so code can
 * loop over outputs.
 */
#include "core/data_center/surround_model.h"

#include <array>
#include <stdexcept>

namespace {

constexpr std::array<int SurroundModel::*, 16> channelFields = {
    &SurroundModel::ch1,  &SurroundModel::ch2,  &SurroundModel::ch3,  &SurroundModel::ch4,
    &SurroundModel::ch5,  &SurroundModel::ch6,  &SurroundModel::ch7,  &SurroundModel::ch8,
    &SurroundModel::ch9,  &SurroundModel::ch10, &SurroundModel::ch11, &SurroundModel::ch12,
    &SurroundModel::ch13, &SurroundModel::ch14, &SurroundModel::ch15, &SurroundModel::ch16};

int SurroundModel::*fieldOf(int n) {
    // A number outside 1 to 16 throws std::out_of_range naming the number.
    if (n < 1 || n > 16) {
        throw std::out_of_range("surround channel " + std::to_string(n));
    }
    return channelFields[static_cast<std::size_t>(n - 1)];
}

}  // namespace

// Returns a reference, so channel(3) = 0 sets ch3.
int& SurroundModel::channel(int n) {
    return this->*fieldOf(n);
}

int SurroundModel::channel(int n) const {
    return this->*fieldOf(n);
}
