/*
 * Maps the item numbers used for surround and bass settings onto fields of PanoramicModel, so a
 * numbered value can be read or written in place.
 */
#include "core/data_center/panoramic_model.h"

#include <array>

namespace {

constexpr std::array<int DBassModel::*, 11> bassItems = {
    &DBassModel::isOn,     &DBassModel::ch1,   &DBassModel::ch2,     &DBassModel::center,
    &DBassModel::strength, &DBassModel::limit, &DBassModel::lp,      &DBassModel::hp,
    &DBassModel::harm,     &DBassModel::mode,  &DBassModel::harmMode};
constexpr int surroundOnItem = 12;
constexpr int lastChannelItem = 28;
constexpr int firstTailItem = 30;
constexpr std::array<int SurroundModel::*, 6> surroundTailItems = {
    &SurroundModel::centerOutput, &SurroundModel::surroundOutput, &SurroundModel::effect,
    &SurroundModel::strength,     &SurroundModel::gain,           &SurroundModel::mode};

}  // namespace

int* PanoramicModel::item(int number) {
    if (number >= firstItem && number <= lastBassItem) {
        // Bass items follow DBassModel's field order from firstItem on; example: firstItem + 3
        // gives center.
        return &(dBass.*bassItems[static_cast<std::size_t>(number - firstItem)]);
    }
    if (number == surroundOnItem) {
        return &surround.isOn;
    }
    if (number > surroundOnItem && number <= lastChannelItem) {
        // Example: item 13 is channel 1 (ch1), item 28 is channel 16.
        return &surround.channel(number - surroundOnItem);
    }
    if (number >= firstTailItem && number <= lastItem) {
        // Example: item 31 is surroundOutput.
        return &(surround.*surroundTailItems[static_cast<std::size_t>(number - firstTailItem)]);
    }
    // A number outside every range gives nullptr, which callers must check.
    return nullptr;
}

const int* PanoramicModel::item(int number) const {
    // Reuses the non-const lookup; the pointer comes back as const, so nothing is written through
    // it.
    return const_cast<PanoramicModel*>(this)->item(number);
}
