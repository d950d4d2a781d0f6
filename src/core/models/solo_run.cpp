/*
 * Keeps a snapshot of the mute and solo marks, with the processor id, for the length of a solo
 * run, and hands it to Mute::restore when the run ends. If the link closes during a run, the
 * snapshot is also copied into _owed. After the next loaded image it is restored again, but only
 * if the processor id still matches.
 */
#include "core/models/solo_run.h"

#include "core/models/device.h"
#include "core/models/mute.h"
#include "core/store/data_center.h"

SoloRun::SoloRun()
    : _link(
          ProcessorEvents::link().listen([this](ProcessorEvents::Link event) { _onLink(event); })) {
}

void SoloRun::begin() {
    // Ending first puts back what an earlier run kept, so the new snapshot never holds that run's
    // solo.
    end();
    // A new run forgets whatever a dropped run still owed, so a later image cannot restore older
    // marks over this run's.
    _owed.reset();
    _kept = Marks{DataCenter::mutes, DataCenter::solos, DataCenter::mutesBeforeSolo,
                  Device::processorId()};
}

void SoloRun::play(int channel) {
    if (!_kept) {
        return;
    }
    Mute::setSolo(channel, true);
}

void SoloRun::end() {
    if (!_kept) {
        return;
    }
    const auto kept = std::move(*_kept);
    _kept.reset();
    _restore(kept);
}

void SoloRun::_restore(const Marks& marks) {
    Mute::restore(marks.mutes, marks.solos, marks.mutesBeforeSolo);
}

// The image brings the processor's own marks into the store: the solo the dropped run left.
void SoloRun::_onLink(ProcessorEvents::Link event) {
    if (event == ProcessorEvents::Link::closed && _kept) {
        // Copied before end() clears _kept.
        _owed = _kept;
        end();
        _dropped.notifyListeners();
        return;
    }
    if (event == ProcessorEvents::Link::imageLoaded && _owed) {
        const auto owed = std::move(*_owed);
        _owed.reset();
        if (owed.processor == Device::processorId()) {
            _restore(owed);
        }
    }
}
