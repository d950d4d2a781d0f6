/*
 * Lets the user pick a surround role for an output from a fixed list of translated texts, with
 * "None" first. Roles can be shared, so no item is ever disabled; `taken` only decides whether
 * every item is drawn grey. showRole stores `taken`, sets the value and rebuilds the list, and a
 * change of language rebuilds it too.
 */
#include "widgets/channel_selector2.h"

#include <QEvent>
#include <algorithm>

#include "core/store/mode_model.h"

ChannelSelector2::ChannelSelector2(QWidget* parent) : ValueComboBox(parent) {
    setObjectName(QStringLiteral("channelSelector"));
    _rebuild();
}

void ChannelSelector2::showRole(int value, std::vector<int> taken) {
    _taken = std::move(taken);
    setValue(value);
    _rebuild();
}

bool ChannelSelector2::isEnabled() const {
    // True when this selector itself holds "None" or no other selector does: with value 2 and
    // taken {255, 0} it is false.
    return value() == noneCode || std::find(_taken.begin(), _taken.end(), noneCode) == _taken.end();
}

void ChannelSelector2::_rebuild() {
    setItems({{noneCode, tr("None")},
              {0, tr("4D Surround L")},
              {1, tr("4D Surround R")},
              {2, tr("4D Surround SL")},
              {3, tr("4D Surround SR")},
              {4, tr("4D Center")}});
    // One flag for the whole list: every item is greyed together or none is.
    const bool black = isEnabled();
    for (const int role : {noneCode, 0, 1, 2, 3, 4}) {
        // Every role stays choosable; only its colour follows the flag.
        setItemState(role, true, !black);
    }
}

void ChannelSelector2::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        _rebuild();
    }
    ValueComboBox::changeEvent(event);
}
