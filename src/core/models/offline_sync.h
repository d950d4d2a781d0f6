#pragma once

#include <array>
#include <memory>
#include <optional>

#include "core/base/shared_notifier.h"
#include "core/base/subscription.h"
#include "core/models/store_difference.h"
#include "core/store/store_contents.h"

class PresetImport;

// A processor that connects while the store holds settings changed without one replaces them
// only when the user says so. The store's settings are kept when the processor's image is about
// to replace them, and put back as soon as it has: the processor's settings (the image, and the
// surround/bass block when the processor has those effects) are held aside, so that every screen
// goes on showing the settings made without it. Once they are complete and differ from the kept
// ones, the user is asked and answers with one of the three calls below. A link that drops before
// the answer leaves the kept settings in place. Listeners hear when a question starts and when it
// is answered or dropped.
class OfflineSync : public SharedNotifier<OfflineSync> {
public:
    // How long the surround/bass block may take after the image before the comparison goes
    // ahead without it.
    static constexpr int blockWaitMs = 3000;

    // The processor's image is about to replace the store; `blockFollows` when the surround/bass
    // block is asked for after it.
    static void imageArriving(bool blockFollows);
    // The processor's image is in the store: while its settings wait for the user, they are set
    // aside and the kept ones go back into the store, before any screen is told.
    static void imageStored();
    // The processor's surround/bass block: joins its settings set aside, and returns true, while
    // they wait for the user; otherwise returns false and the store takes it.
    static bool holdBlock(const std::array<PanoramicModel, modeCount>& block);
    // The processor's settings are all in.
    static void processorSettingsArrived();

    // Whether the user must choose between the kept settings and the processor's.
    bool asking() const { return _state == State::asking; }
    // From the processor's settings to the kept ones, while asking.
    const std::optional<StoreDifference>& difference() const { return _difference; }

    // "Send my settings to the processor": the kept settings go back into the store, the
    // processor switches to their mode and the import of all six modes starts; the caller shows
    // its progress.
    static std::unique_ptr<PresetImport> sendMine();
    // "Use the processor's settings": the store takes what the processor sent.
    static void useProcessors();
    // The kept settings go back into the store and the link closes.
    static void cancel();

private:
    friend class SharedNotifier<OfflineSync>;
    OfflineSync();

    enum class State { idle, holding, asking };

    void _onDevice();
    void _compare();
    void _putBack();
    void _takeProcessors();
    void _finish();

    State _state = State::idle;
    std::optional<StoreContents> _kept;
    std::optional<StoreContents> _processors;
    bool _keptSaved = false;
    std::optional<StoreDifference> _difference;
    int _generation = 0;
    Subscription _device;
};
