/*
 * Builds a mode's factory state and gives checked access to its routing matrices by kind. The
 * default band table is built once and copied into all 16 channels. The constructor then sets the
 * mix map and writes full level (100) into chosen cells of each matrix, leaving the rest at 0.
 * routes and input map kinds 0 to 3 onto the matching arrays and throw std::out_of_range for an
 * unknown kind or index.
 */
#include "core/store/mode_model.h"

#include <initializer_list>
#include <stdexcept>
#include <string>

namespace {

ChannelEqualizers makeDefaultBands() {
    // Index b holds band b's centre in Hz, so bands[15] is 565 Hz.
    static constexpr std::array<int, bandCount> frequencies = {
        20,   25,   31,   40,   50,   63,   80,   100,  125,   160,   200,   250,
        315,  400,  500,  565,  630,  715,  800,  1000, 1250,  1425,  1600,  2000,
        2500, 3150, 4000, 5000, 6300, 6800, 7300, 8000, 10000, 12500, 16000, 20000};
    ChannelEqualizers bands{};
    for (std::size_t b = 0; b < bands.size(); ++b) {
        // Every band starts off and flat, at Q 7.0 (stored as 70).
        bands[b] = {.enabled = 0, .gain = 0, .frequency = frequencies[b], .q = 70};
    }
    // Bands 15, 17 and 21 (565, 715 and 1425 Hz) get Q 9.0; bands 29 and 30 (6800 and 7300 Hz) get
    // Q 10.0 below.
    for (const auto b : {15, 17, 21}) {
        bands[b].q = 90;
    }
    bands[29].q = 100;
    bands[30].q = 100;
    return bands;
}

template <std::size_t Rows>
void routeAtFull(std::array<RouteRow, Rows>& routes, std::size_t row,
                 std::initializer_list<int> outputs) {
    for (const auto output : outputs) {
        routes[row][static_cast<std::size_t>(output)] = 100;
    }
}

template <class List>
auto& entry(List& list, int index) {
    // Negative indices are rejected before the unsigned cast, which would turn -1 into a huge
    // index.
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) {
        throw std::out_of_range("route input " + std::to_string(index));
    }
    return list[static_cast<std::size_t>(index)];
}

[[noreturn]] void unknownKind(int kind) {
    throw std::out_of_range("route kind " + std::to_string(kind));
}

}  // namespace

const ChannelEqualizers& ModeModel::defaultBands() {
    static const ChannelEqualizers bands = makeDefaultBands();
    return bands;
}

ModeModel::ModeModel() {
    equalizers.fill(defaultBands());
    mixMap = {0, 1, 2, 3, 4, 5};
    // Frequency mix off, with equal front and rear shares.
    frequencyMix = {0, 50, 50};

    // High-level input 0 goes at full level to outputs 0, 4, 6, 12 and 14; the cells not listed
    // stay 0.
    routeAtFull(highLevelRoutes, 0, {0, 4, 6, 12, 14});
    routeAtFull(highLevelRoutes, 1, {1, 5, 7, 13, 15});
    routeAtFull(highLevelRoutes, 2, {2, 10});
    routeAtFull(highLevelRoutes, 3, {3, 11});
    routeAtFull(highLevelRoutes, 4, {8});
    routeAtFull(highLevelRoutes, 5, {9});

    routeAtFull(lowLevelRoutes, 0, {0, 4, 6, 8, 12});
    routeAtFull(lowLevelRoutes, 1, {1, 5, 7, 9, 13});
    routeAtFull(lowLevelRoutes, 2, {2, 10, 14});
    routeAtFull(lowLevelRoutes, 3, {3, 11, 15});

    routeAtFull(digitalRoutes, 0, {0, 2, 4, 6, 8, 10, 12, 14});
    routeAtFull(digitalRoutes, 1, {1, 3, 5, 7, 9, 11, 13, 15});

    routeAtFull(mixRoutes, 0, {0, 6, 8, 10, 12, 14});
    routeAtFull(mixRoutes, 1, {1, 7, 9, 11, 13, 15});
    // Mix slots 2 to 5 each feed only the output of their own number.
    for (std::size_t slot = 2; slot < mixSlotCount; ++slot) {
        routeAtFull(mixRoutes, slot, {static_cast<int>(slot)});
    }
}

RouteRow& ModeModel::routes(int kind, int index) {
    switch (kind) {
        case 0:
            return entry(highLevelRoutes, index);
        case 1:
            return entry(lowLevelRoutes, index);
        case 2:
            return entry(digitalRoutes, index);
        case 3:
            return entry(mixRoutes, index);
        default:
            // unknownKind never returns, so no path leaves the switch without a reference.
            unknownKind(kind);
    }
}

const RouteRow& ModeModel::routes(int kind, int index) const {
    // The const form reuses the non-const checks; its result is read-only.
    return const_cast<ModeModel*>(this)->routes(kind, index);
}

InputModel& ModeModel::input(int kind, int index) {
    switch (kind) {
        case 0:
            return entry(highLevelInputs, index);
        case 1:
            return entry(lowLevelInputs, index);
        case 2:
            return entry(digitalInputs, index);
        case 3:
            return entry(mixInputs, index);
        default:
            unknownKind(kind);
    }
}

const InputModel& ModeModel::input(int kind, int index) const {
    return const_cast<ModeModel*>(this)->input(kind, index);
}
