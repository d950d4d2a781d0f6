#pragma once

#include <array>

#include "core/base/subscription.h"
#include "core/store/mode_model.h"
#include "widgets/backdrop_dialog.h"

class QLabel;
class QLineEdit;

// Edits the names of all 16 inputs and 16 outputs. Enter confirms a name; leaving a field
// without Enter puts the stored name back.
class RenameDialog : public BackdropDialog {
    Q_OBJECT

public:
    explicit RenameDialog(QWidget* window);

    QLineEdit* inputField(int channel) const { return _inputs[static_cast<std::size_t>(channel)]; }
    QLineEdit* outputField(int channel) const {
        return _outputs[static_cast<std::size_t>(channel)];
    }

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* _column(QLabel* heading, std::array<QLineEdit*, outputCount>& fields, bool inputs);
    void _refill();
    void _retranslate();

    QLabel* _title;
    QLabel* _inputHeading;
    QLabel* _outputHeading;
    QLabel* _hint;
    std::array<QLineEdit*, outputCount> _inputs{};
    std::array<QLineEdit*, outputCount> _outputs{};
    Subscription _device;
};
