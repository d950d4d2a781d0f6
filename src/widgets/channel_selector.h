#pragma once

#include <vector>

#include "core/base/subscription.h"
#include "widgets/value_combo_box.h"

// An output channel, or "None" (255): the outputs by their names, followed as they are renamed.
// An output another selector holds ("taken") is grey and cannot be chosen, except the selector's
// own value; "None" can always be chosen and is grey only when it is taken by another.
class ChannelSelector : public ValueComboBox {
    Q_OBJECT

public:
    explicit ChannelSelector(QWidget* parent = nullptr);

    // The value shown, and the channels the other selectors hold.
    void showChannel(int value, std::vector<int> taken);
    bool isEnabled(int channel) const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void _rebuild();
    void _showStates();

    std::vector<int> _taken;
    Subscription _names;
};
