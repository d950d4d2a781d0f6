#pragma once

#include <array>

#include "core/store/mode_model.h"
#include "widgets/backdrop_dialog.h"

class ClickButton;
class QLabel;

// "Write": the mode slot into which the edited settings go; the caller writes them there.
class SelectModeDialog : public BackdropDialog {
    Q_OBJECT

public:
    explicit SelectModeDialog(QWidget* window);

    // The slot pressed, or -1.
    int chosenSlot() const { return _chosen; }
    ClickButton* modeButton(int slot) const { return _buttons[static_cast<std::size_t>(slot)]; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void _retranslate();

    QLabel* _title;
    std::array<ClickButton*, modeCount> _buttons{};
    int _chosen = -1;
};
