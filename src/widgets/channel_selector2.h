#pragma once

#include <vector>

#include "widgets/value_combo_box.h"

// A surround role: "None" (255), "4D Surround L", "R", "SL", "SR" (0 to 3) or "4D Center" (4).
// Any number of outputs may share a role; "taken" only colours the texts, grey when a role is set
// while another holds "None".
class ChannelSelector2 : public ValueComboBox {
    Q_OBJECT

public:
    explicit ChannelSelector2(QWidget* parent = nullptr);

    void showRole(int value, std::vector<int> taken);
    bool isEnabled() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void _rebuild();

    std::vector<int> _taken;
};
