/*
 * Lets the user pick one output channel, or none, with the device's output names as the item
 * texts. The item list is rebuilt at construction, on every device change that is not a progress
 * report, and on a change of language. showChannel records the channels other selectors hold and
 * greys them, so two selectors never pick the same output, while this selector's own value stays
 * choosable.
 */
#include "widgets/channel_selector.h"

#include <QEvent>
#include <algorithm>

#include "core/models/device.h"
#include "core/store/mode_model.h"

ChannelSelector::ChannelSelector(QWidget* parent) : ValueComboBox(parent) {
    setObjectName(QStringLiteral("channelSelector"));
    _rebuild();
    // The subscription is kept in `_names`, so renamed outputs rebuild the list for as long as the
    // selector holds it.
    _names = Device::instance().listenExceptProgress([this] { _rebuild(); });
}

void ChannelSelector::showChannel(int value, std::vector<int> taken) {
    _taken = std::move(taken);
    setValue(value);
    _showStates();
}

bool ChannelSelector::isEnabled(int channel) const {
    // The selector's own value always counts as free even when it also appears in `taken`, so the
    // current choice is never greyed.
    return channel == value() || std::find(_taken.begin(), _taken.end(), channel) == _taken.end();
}

void ChannelSelector::_rebuild() {
    std::vector<Item> items{{noneCode, tr("None")}};
    for (int channel = 0; channel < outputCount; ++channel) {
        // Item codes are the channel numbers 0 to outputCount - 1, so an item's code is the value
        // written back for it.
        items.emplace_back(channel, QString::fromStdString(Device::instance().outputName(channel)));
    }
    setItems(items);
    // The states are applied again after setItems, since a fresh list carries none of the grey
    // marks.
    _showStates();
}

void ChannelSelector::_showStates() {
    // "None" stays choosable in every case and is only drawn grey when another selector holds it.
    setItemState(noneCode, true, !isEnabled(noneCode));
    for (int channel = 0; channel < outputCount; ++channel) {
        const bool free = isEnabled(channel);
        setItemState(channel, free, !free);
    }
}

void ChannelSelector::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        _rebuild();
    }
    ValueComboBox::changeEvent(event);
}
