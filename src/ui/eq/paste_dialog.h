#pragma once

#include <array>
#include <vector>

#include "core/store/mode_model.h"
#include "widgets/backdrop_dialog.h"

class ClickButton;
class QCheckBox;
class QLabel;

// "Paste to…": a tick box per output, left channels above right ones, with the partner of the
// copied output ticked to begin with; the copied output itself cannot be chosen.
class PasteDialog : public BackdropDialog {
    Q_OBJECT

public:
    PasteDialog(QWidget* window, int copiedChannel);

    // The ticked outputs, in order.
    std::vector<int> chosen() const;
    QCheckBox* box(int channel) const { return _boxes.at(static_cast<std::size_t>(channel)); }
    ClickButton* pasteButton() const { return _paste; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void _retranslate();

    int _copied;
    QLabel* _title;
    std::array<QCheckBox*, outputCount> _boxes{};
    ClickButton* _cancel;
    ClickButton* _paste;
};
