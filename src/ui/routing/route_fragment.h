#pragma once

#include <functional>
#include <vector>

#include <QWidget>

#include "core/subscription.h"
#include "ui/routing/input_card.h"

class EditHistory;
class OutputColumns;
class QLabel;
class QMimeData;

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

    OutputColumns* columns() const { return _columns; }
    InputCard* inputCard(int input) const { return _inputs.at(static_cast<std::size_t>(input)); }
    bool dragging() const { return _dragging; }
    bool hovering() const { return _hovering; }
    // The outputs a route can go to: those the processor has, by name.
    static std::vector<InputCard::Target> availableOutputs();

    // The drop handling, callable without a mouse: a drag starts or ends; a dragged input comes
    // over an output (refused when the processor leaves the output out), leaves it, is dropped.
    void setDragging(bool dragging);
    bool willAccept(int output, const QString& data);
    void leave(int output, const QString& data);
    void accept(int output, int input);

protected:
    void changeEvent(QEvent* event) override;

private:
    QWidget* _captions();
    QWidget* _inputRow();
    void _route(int input, int output);
    void _updateInputs();
    void _showFrames();
    void _retranslate();

    Variant _variant;
    EditHistory& _history;
    QLabel* _outputCaption;
    QLabel* _inputCaption;
    OutputColumns* _columns;
    std::vector<InputCard*> _inputs;
    bool _dragging = false;
    bool _hovering = false;
    std::vector<Subscription> _listeners;
};
