#pragma once

#include <array>
#include <vector>

#include "core/models/time_alignment.h"
#include "core/store/mode_model.h"
#include "widgets/backdrop_dialog.h"
#include "widgets/typed_limit.h"

class ClickButton;
class EditHistory;
class QLabel;
class QLineEdit;

// Time alignment from measured distances: one field per output with the centimetres from its
// speaker to the listening position, filled with what was last entered for this processor.
// "Apply" delays every output so that its sound arrives with the farthest speaker's, as one step
// of the edit history, and closes; when that would need more than 20 ms it changes nothing and
// says which outputs are out of reach.
class DistancesDialog : public BackdropDialog {
    Q_OBJECT

public:
    DistancesDialog(QWidget* window, EditHistory& history, QString processor);

    QLineEdit* field(int channel) const { return _fields[static_cast<std::size_t>(channel)]; }
    ClickButton* applyButton() const { return _apply; }
    ClickButton* cancelButton() const { return _cancel; }
    QLabel* message() const { return _message; }

protected:
    void changeEvent(QEvent* event) override;

private:
    QWidget* _grid();
    void _hold(QLineEdit* field) const;
    TimeAlignment::Distances _entered() const;
    void _applyDistances();
    void _showOutOfReach();
    void _retranslate();

    EditHistory& _history;
    QString _processor;
    TypedLimit _distanceLimit;
    QLabel* _title;
    QLabel* _hint;
    std::array<QLabel*, outputCount> _names{};
    std::array<QLineEdit*, outputCount> _fields{};
    // The outputs the last "Apply" could not reach.
    std::vector<int> _outOfReach;
    QLabel* _message;
    ClickButton* _cancel;
    ClickButton* _apply;
};
