/*
 * Builds a routing view from its variant: captions and output columns on top, a divider, then one
 * input card per input. A drop on a column and a card's menu both end in _route, which hands the
 * history one step that sets the route to 100 %. The input cards are filled by _updateInputs at
 * construction and again, through a ShownRefresh, whenever the mix or the device notifies.
 */
#include "ui/routing/route_fragment.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/models/device.h"
#include "core/models/mix.h"
#include "core/store/data_center.h"
#include "ui/common/edit_history.h"
#include "ui/routing/input_card.h"
#include "ui/routing/output_columns.h"
#include "ui/routing/route_captions.h"
#include "ui/routing/route_drag.h"
#include "widgets/shown_refresh.h"

namespace {

// The output's name as the device reports it, used in menus and history labels.
QString outputName(int output) {
    return QString::fromStdString(Device::instance().outputName(output));
}

}  // namespace

RouteFragment::RouteFragment(Variant variant, EditHistory& history, QWidget* parent)
    : QWidget(parent),
      _variant(std::move(variant)),
      _history(history),
      _columns(new OutputColumns({_variant.kind, _variant.inputCount, _variant.inputName},
                                 _variant.editableNames, history, this)) {
    // Only input drags are routed; a slot or foreign data dropped here gives no index and is
    // ignored.
    _columns->setOnDropped([this](int output, const QMimeData* data) {
        if (const auto input = RouteDrag::index(data, RouteDrag::Kind::input)) {
            _route(*input, output);
        }
    });
    auto* top = new QHBoxLayout;
    top->setSpacing(2);
    top->addWidget(new RouteCaptions(this));
    top->addWidget(_columns, 1);
    auto* divider = new QFrame(this);
    divider->setObjectName(QStringLiteral("routeDivider"));
    divider->setFrameShape(QFrame::HLine);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 4, 8, 4);
    layout->addLayout(top, 1);
    layout->addWidget(divider);
    layout->addWidget(_inputRow());
    _updateInputs();
    // The mix and device listeners only request a refresh from this object, which is the one that
    // calls _updateInputs.
    auto* inputs = new ShownRefresh(this, [this] { _updateInputs(); });
    _listeners.push_back(Mix::instance().listen([inputs] { inputs->request(); }));
    _listeners.push_back(Device::instance().listenExceptProgress([inputs] { inputs->request(); }));
}

QWidget* RouteFragment::_inputRow() {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 4, 0, 4);
    const int kind = _variant.kind;
    for (int input = 0; input < _variant.inputCount; ++input) {
        auto* card = new InputCard(_variant.editableNames, row);
        InputCard::Actions actions;
        actions.kind = RouteDrag::Kind::input;
        actions.index = input;
        // A drag from any input card turns the columns' drop frames on and off.
        actions.onDrag = [this](bool dragging) { _columns->setDragging(dragging); };
        actions.onPhaseTap = [this, kind, input] {
            // The toggle is handed to the history with a label naming the input, so each polarity
            // change is one step of it.
            _history.record(tr("polarity of %1").arg(_variant.inputName(input)),
                            [kind, input] { Mix::togglePhase(kind, input); });
        };
        actions.menuTitle = [] { return tr("Route to"); };
        // targets gets a function, not a list, so the outputs are looked up when it is called
        // rather than here.
        actions.targets = &RouteFragment::availableOutputs;
        actions.onTarget = [this, input](int output) { _route(input, output); };
        if (_variant.editableNames) {
            actions.onRename = [input](const QString& name) {
                Device::instance().setInputName(input, name.toStdString());
            };
        }
        card->setActions(std::move(actions));
        _inputs.push_back(card);
        layout->addStretch(1);
        layout->addWidget(card);
    }
    layout->addStretch(1);
    return row;
}

std::vector<InputCard::Target> RouteFragment::availableOutputs() {
    std::vector<InputCard::Target> targets;
    for (int output = 0; output < outputCount; ++output) {
        // Outputs the mix reports as disabled are left out, so no route is offered to them; with
        // every output disabled, the list is empty.
        if (!Mix::instance().isOutputDisabled(output)) {
            targets.emplace_back(output, outputName(output));
        }
    }
    return targets;
}

// An input already routed to the output goes back to 100 %.
void RouteFragment::_route(int input, int output) {
    const int kind = _variant.kind;
    // The store change is handed to the history together with its label rather than made here.
    _history.record(tr("route of %1 to %2").arg(_variant.inputName(input), outputName(output)),
                    [kind, input, output] { Mix::setPercentage(kind, input, output, 100); });
}

void RouteFragment::_updateInputs() {
    const auto& mix = Mix::instance();
    const int kind = _variant.kind;
    QStringList names;
    for (int input = 0; input < _variant.inputCount; ++input) {
        names.push_back(_variant.inputName(input));
    }
    // One name size is fitted across all the names, so every input card shows its name at the same
    // size.
    const int nameSize = InputCard::nameSizeFor(_fittedInputs, names);
    for (int input = 0; input < _variant.inputCount; ++input) {
        // A card is usable only when routes can be edited at all and the mix does not disable this
        // input.
        const bool usable = DataCenter::routeEditable && !mix.isInputDisabled(kind, input);
        auto* card = _inputs[static_cast<std::size_t>(input)];
        card->setNameSize(nameSize);
        card->showInput(names[input], mix.phase(kind, input), usable);
    }
}
