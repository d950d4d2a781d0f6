/*
 * Captures the store's active mode, mutes, solos and pre-solo mutes, and restores them by applying
 * the mode's differences first and the mute state after.
 */
#include "core/models/edit_snapshot.h"

#include "core/models/mode_difference.h"
#include "core/models/mute.h"
#include "core/store/data_center.h"

EditSnapshot EditSnapshot::current() {
    return {DataCenter::activeMode, DataCenter::mutes, DataCenter::solos,
            DataCenter::mutesBeforeSolo};
}

void EditSnapshot::restore() const {
    ModeDifference::applyTo(mode);
    Mute::restore(mutes, solos, mutesBeforeSolo);
}
