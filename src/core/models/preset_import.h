#pragma once

#include <string>

#include "core/base/notifier.h"
#include "core/base/subscription.h"
#include "core/files/load_result.h"
#include "core/protocol/message2/import_message.h"

// Sends a preset file into the processor. The file is loaded into the store first and nothing is
// sent when it does not load; every screen then shows the loaded values. Without a connection
// that is all: the file is loaded into the application only. Connected, slice 0 goes out, and every
// acknowledgement of the processor brings the next slice, up to slice 7. Listeners hear every
// acknowledgement; once slice 7 is handed to the link the import is finished and every screen
// redraws. The processor's acknowledgements are heard from `start` until the import finishes, is
// stopped or goes. The processor applies each slice as it arrives: an import that ends early,
// because the link dropped or it was stopped, leaves it holding the slices acknowledged so far and
// its old values for the rest, and the store counts as changed without a processor.
class PresetImport : public Notifier {
public:
    static constexpr int sliceCount = ImportMessage::sliceCount;
    static constexpr int acknowledgements = sliceCount - 1;

    PresetImport() = default;
    ~PresetImport() override;
    PresetImport(const PresetImport&) = delete;
    PresetImport& operator=(const PresetImport&) = delete;

    LoadResult start(const std::string& path);
    // Sends the store's settings as they are, when connected.
    void sendStore();

    // Acknowledgements so far, 0 to 7.
    int slices() const { return _slices; }
    double progress() const { return static_cast<double>(_slices) / acknowledgements; }
    bool finished() const { return _slices == acknowledgements; }
    // No further slice is sent.
    void stop();
    // Whether an import sent to a connected processor ended before its last slice (listeners hear
    // it when the link drops).
    bool interrupted() const { return _interrupted; }
    // Whether the file goes on to a processor (false: loaded into the application only).
    bool reachesProcessor() const { return _reachesProcessor; }

private:
    void _onAcknowledged();
    void _onDevice();

    int _slices = 0;
    bool _interrupted = false;
    bool _reachesProcessor = false;
    Subscription _device;
    // Held from the first slice until the import finishes or stops.
    Subscription _acknowledgements;
};
