/*
 * Edits the active mode's routing matrices, input polarity and mix-slot sources. Route levels wait
 * for a timer keyed by kind, row and column; polarity, slot sources and slot removal are sent at
 * once. Availability comes from the processor's masks: masks[1] covers outputs, and maskOfKind
 * picks the input mask for each route kind.
 */
#include "core/models/mix.h"

#include "core/protocol/message/mix_mask_message.h"
#include "core/protocol/message/mix_message.h"
#include "core/protocol/message_center.h"
#include "core/store/data_center.h"

namespace {

constexpr int mixKind = 3;

// Example: kind 7 or -1 becomes 0, the high-level matrix.
int routeKind(int kind) {
    return kind >= 0 && kind < routeKindCount ? kind : 0;
}

// Which availability mask covers the inputs of a route kind.
std::size_t maskOfKind(int kind) {
    // Kind 0 uses mask 0, kinds 1 to 3 use masks 2 to 4; mask 1 is the output mask.
    static constexpr std::array<std::size_t, routeKindCount> masks = {0, 2, 3, 4};
    return masks[static_cast<std::size_t>(routeKind(kind))];
}

bool bitSet(int mask, int bit) {
    // Rows or columns outside 0 to 31 count as absent instead of shifting past the int's width.
    return bit >= 0 && bit < 32 && ((mask >> bit) & 1) == 1;
}

std::size_t slotIndex(int slot) {
    return static_cast<std::size_t>(slot);
}

}  // namespace

std::span<RouteRow> Mix::values(int kind) {
    auto& mode = DataCenter::activeMode;
    switch (routeKind(kind)) {
        case 1:
            return mode.lowLevelRoutes;
        case 2:
            return mode.digitalRoutes;
        case 3:
            return mode.mixRoutes;
        default:
            return mode.highLevelRoutes;
    }
}

std::span<InputModel> Mix::inputs(int kind) {
    auto& mode = DataCenter::activeMode;
    switch (routeKind(kind)) {
        case 1:
            return mode.lowLevelInputs;
        case 2:
            return mode.digitalInputs;
        case 3:
            return mode.mixInputs;
        default:
            return mode.highLevelInputs;
    }
}

int Mix::percentage(int kind, int row, int column) const {
    return DataCenter::activeMode.routes(routeKind(kind), row).at(static_cast<std::size_t>(column));
}

void Mix::setPercentage(int kind, int row, int column, int value) {
    const auto k = routeKind(kind);
    DataCenter::activeMode.routes(k, row).at(static_cast<std::size_t>(column)) = value;
    notify();
    // Stores the kind after it has been mapped, so an out-of-range kind and kind 0 share one
    // timer.
    _timers.arm({k, row, column},
                [k, row, column] { MessageCenter::sendMessage(MixMessage(k, row, column)); });
}

void Mix::togglePhase(int kind, int row) {
    setPhase(kind, row, !instance().phase(kind, row));
}

bool Mix::isInputDisabled(int kind, int row) const {
    const auto mask = DataCenter::masks[maskOfKind(kind)];
    // Disabled if either the mask bit is clear or the mode marks the input disabled.
    return !bitSet(mask, row) || DataCenter::activeMode.input(routeKind(kind), row).disabled == 1;
}

bool Mix::isOutputDisabled(int column) const {
    return !bitSet(DataCenter::masks[1], column);
}

bool Mix::phase(int kind, int row) const {
    return DataCenter::activeMode.input(routeKind(kind), row).phase == 1;
}

void Mix::setPhase(int kind, int row, bool inverted) {
    const auto k = routeKind(kind);
    DataCenter::activeMode.input(k, row).phase = inverted ? 1 : 0;
    notify();
    // Every route byte carries its input's polarity, so the first output serves.
    MessageCenter::sendMessage(MixMessage(k, row, 0));
}

int Mix::inputOfMix(int slot) {
    const auto source = DataCenter::activeMode.mixMap.at(slotIndex(slot));
    // Anything outside the high-level inputs, including a cleared slot, reads as the none code.
    return source >= 0 && source < highLevelInputCount ? source : noneCode;
}

int Mix::indexOfMix(int source) {
    const auto& map = DataCenter::activeMode.mixMap;
    const auto found = std::find(map.begin(), map.end(), source);
    return found == map.end() ? -1 : static_cast<int>(found - map.begin());
}

void Mix::setMix(int slot, int source) {
    // Also returns when this same slot already holds the source, so nothing is sent.
    if (indexOfMix(source) != -1) {
        return;
    }
    DataCenter::activeMode.mixMap.at(slotIndex(slot)) = source;
    MessageCenter::sendMessage(MixMaskMessage());
    notify();
}

void Mix::removeMix(int slot) {
    auto& mode = DataCenter::activeMode;
    mode.mixMap.at(slotIndex(slot)) = noneCode;
    auto& routes = mode.mixRoutes.at(slotIndex(slot));
    for (int column = 0; column < outputCount; ++column) {
        // Zeroes each route and keeps the old value, so only outputs that were actually routed get
        // a frame.
        const auto old = std::exchange(routes[static_cast<std::size_t>(column)], 0);
        if (old > 0) {
            MessageCenter::sendMessage(MixMessage(mixKind, slot, column));
        }
    }
    // The mask goes last, after every route level has been sent.
    MessageCenter::sendMessage(MixMaskMessage());
    notify();
}

void Mix::setMixMap(const std::array<int, mixSlotCount>& sources) {
    // Only the sources change; the slots' route levels keep what they held.
    DataCenter::activeMode.mixMap = sources;
    MessageCenter::sendMessage(MixMaskMessage());
    notify();
}

void Mix::sendPending() {
    _timers.flush();
}
