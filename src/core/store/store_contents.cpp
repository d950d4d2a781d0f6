#include "core/store/store_contents.h"

#include "core/store/data_center.h"

StoreContents StoreContents::ofStore() {
    return {DataCenter::activeMode, DataCenter::modes,          DataCenter::modeIndex,
            DataCenter::source,     DataCenter::bluetoothSlave, DataCenter::savedModes,
            DataCenter::inputNames, DataCenter::outputNames};
}

void StoreContents::restore() const {
    // Selecting a mode copies its slot into the active mode: the slot lends the edits that were
    // not saved into it for that moment, so that the announcement already sees them.
    DataCenter::modes = modesWithEdits();
    DataCenter::modeIndex = modeIndex;
    DataCenter::source = source;
    DataCenter::bluetoothSlave = bluetoothSlave;
    DataCenter::savedModes = savedModes;
    DataCenter::inputNames = inputNames;
    DataCenter::outputNames = outputNames;
    DataCenter::selectMode(modeIndex);
    DataCenter::modes = modes;
}

std::array<ModeModel, modeCount> StoreContents::modesWithEdits() const {
    auto withEdits = modes;
    withEdits.at(static_cast<std::size_t>(modeIndex)) = activeMode;
    return withEdits;
}
