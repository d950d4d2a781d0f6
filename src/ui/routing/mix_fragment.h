#pragma once

#include <array>
#include <optional>
#include <vector>

#include <QWidget>

#include "core/base/subscription.h"
#include "core/store/mode_model.h"
#include "widgets/fitted_row.h"

class CheckButton;
class EditHistory;
class EmptySlot;
class InputCard;
class OutputColumns;

// The mix view: six slots, each taking one high-level input and routed to the outputs like an
// input of its own. A high-level input dragged onto an empty slot fills it; a filled slot dragged
// onto an output routes it at 100 %; the button in the first column switches frequency mixing.
class MixFragment : public QWidget {
    Q_OBJECT

public:
    explicit MixFragment(EditHistory& history, QWidget* parent = nullptr);

    OutputColumns* columns() const { return _columns; }
    InputCard* slotCard(int slot) const { return _slotCards[at(slot)]; }
    EmptySlot* emptySlot(int slot) const { return _emptySlots[at(slot)]; }
    InputCard* inputCard(int input) const { return _inputs[at(input)]; }
    CheckButton* mixingButton() const { return _mixing; }
    bool draggingInput() const { return _draggingInput; }

    // The drop handling, callable without a mouse. The output columns frame and route only a
    // dragged slot; an empty slot takes only a dragged input.
    void setDraggingSlot(bool dragging);
    void setDraggingInput(bool dragging);
    void dropOnSlot(int slot, std::optional<int> input);

protected:
    void changeEvent(QEvent* event) override;

private:
    static std::size_t at(int index) { return static_cast<std::size_t>(index); }

    QWidget* _slotRow();
    QWidget* _inputRow();
    QString _slotName(int slot) const;
    void _routeSlot(int slot, int output);
    void _fillSlot(int slot, int input);
    void _updateSlots();
    void _updateInputs();
    static QStringList _inputNames();
    void _updateMixing();

    EditHistory& _history;
    CheckButton* _mixing;
    OutputColumns* _columns;
    std::array<InputCard*, mixSlotCount> _slotCards{};
    std::array<EmptySlot*, mixSlotCount> _emptySlots{};
    std::array<InputCard*, highLevelInputCount> _inputs{};
    FittedRow _fittedInputs;
    bool _draggingInput = false;
    std::vector<Subscription> _listeners;
};
