#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/base/local_date_time.h"
#include "core/base/notifier.h"
#include "core/store/mode_model.h"

// The one store of everything known about the processor. All state is class-level and lives for
// the run. Edits go to `activeMode`, a private deep copy of one of the six `modes`; a slot changes
// only when the user saves into it or when an image, a preset file or the factory reset replaces
// the store's contents. The store never sends, and of its changes it announces only one: that
// the active mode was replaced as a whole. The controllers announce the rest.
class DataCenter {
    template <std::size_t N>
    static constexpr std::array<int, N> filled(int value) {
        std::array<int, N> values{};
        values.fill(value);
        return values;
    }

public:
    DataCenter() = delete;

    static inline ModeModel activeMode;
    static inline std::array<ModeModel, modeCount> modes;
    static inline int modeIndex = 0;
    static inline int savedModes = 0;  // bit i: slot i holds settings the user saved
    // Availability masks, bit i = item i present: [0] high-level inputs, [1] outputs, [2]
    // low-level inputs, [3] digital inputs, [4] mix slots, [5] input sources; [6], [7] kept only.
    static inline std::array<int, 8> masks = {65535, 65535, 65535, 65535,
                                              65535, 65535, 65535, 65535};
    static inline std::array<int, outputCount> eqValidNumbers = filled<outputCount>(bandCount);
    static inline int eqBandCount = bandCount;  // 31: bands 1, 8, 15, 29 and 30 are unavailable
    static inline std::array<int, outputCount> mutes{};
    static inline std::array<bool, outputCount> solos{};
    // While a solo is lit: the mutes as the user set them, to which clearing the solo returns.
    static inline std::array<int, outputCount> mutesBeforeSolo{};
    static inline std::array<int, outputCount> tests{};
    static inline std::array<std::string, outputCount> inputNames;
    static inline std::array<std::string, outputCount> outputNames;
    static inline std::array<std::string, 3> reserveButtons;
    static inline std::array<bool, 3> reserveFlags{};
    static inline int source = 0;
    static inline bool bluetoothSlave = false;
    static inline int protocolVersion = 0;
    static inline std::string modelName;
    static inline std::string firmwareVersion;
    static inline std::optional<LocalDateTime> activationTime;
    static inline bool routeEditable = false;
    static inline bool eqLinkForced = false;
    static inline bool surroundCapable = false;
    static inline bool bassCapable = false;
    static inline int selectedChannel = 0;
    static inline bool eqLinked = false;
    static inline int selectedOutput = 0;
    static inline double initProgress = 0.0;
    static inline bool connected = false;
    static inline bool initialized = false;

    // Makes slot `index` the active one; with `save` the edits first go back to the slot they
    // came from, so re-selecting the active slot with `save` keeps them and without discards them.
    // Announces the replacement.
    static void selectMode(int index, bool save = false);
    // Notifies whenever `activeMode` is replaced as a whole: another mode selected, a parameter
    // image, a surround/bass block, a preset loaded, the factory reset. What was edited before
    // can no longer be taken back step by step.
    static Notifier& modeReplaced();
    // Copies the edits into slot `index`; the active slot stays as it is.
    static void saveModeTo(int index);
    // "Write" into slot `index`: the edits go into that slot, which becomes the active one. What
    // is being edited stays as it is, so this announces no replacement.
    static void writeModeTo(int index);
    // Whether the active mode holds edits that its slot does not.
    static bool activeModeEdited() {
        return activeMode != modes[static_cast<std::size_t>(modeIndex)];
    }
    // Factory values for the modes, the source, the mutes and `tests`. Names, masks, band limits,
    // reserve switches, saved modes, solos and connection facts stay.
    static void reset();
};
