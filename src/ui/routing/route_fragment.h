#pragma once

#include <functional>
#include <vector>

#include <QWidget>

#include "core/base/subscription.h"
#include "ui/routing/input_card.h"
#include "widgets/fitted_row.h"

class EditHistory;
class OutputColumns;

// A routing view of one kind of inputs (high-level, low-level or digital): the sixteen output
// columns above, the inputs below. An input is routed by dragging its card onto an output's drop
// area (or through the card's menu), which sets the route to 100 %. The three views differ only
// in their variant.
class RouteFragment : public QWidget {
    Q_OBJECT

public:
    struct Variant {
        int kind;
        int inputCount;
        std::function<QString(int input)> inputName;
        // Output and input names can be edited in place (the high-level view).
        bool editableNames;
    };

    RouteFragment(Variant variant, EditHistory& history, QWidget* parent = nullptr);

    // The output columns with their drop handling.
    OutputColumns* columns() const { return _columns; }
    InputCard* inputCard(int input) const { return _inputs.at(static_cast<std::size_t>(input)); }
    // The outputs a route can go to: those the processor has, by name.
    static std::vector<InputCard::Target> availableOutputs();

private:
    QWidget* _inputRow();
    void _route(int input, int output);
    void _updateInputs();

    Variant _variant;
    EditHistory& _history;
    OutputColumns* _columns;
    std::vector<InputCard*> _inputs;
    FittedRow _fittedInputs;
    std::vector<Subscription> _listeners;
};
