/*
 * Builds the mix view from three parts: output columns whose rows are the mix slots, a row of slot
 * cards each paired with an empty placeholder, and a row of high-level input cards. Dropping an
 * input on an empty slot, or picking a slot from an input's menu, fills it through `Mix::setMix`.
 * Dropping a filled slot on an output, or picking an output from its menu, routes it at 100 %
 * through `Mix::setPercentage`. Every edit goes to the edit history as a recorded lambda. Mix and
 * device listeners request refreshes of the cards, while the frequency-mix listener updates the
 * mixing button at once.
 */
#include "ui/routing/mix_fragment.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/base/console.h"
#include "core/models/device.h"
#include "core/models/frequency_mix.h"
#include "core/models/mix.h"
#include "core/store/data_center.h"
#include "ui/common/edit_history.h"
#include "ui/routing/empty_slot.h"
#include "ui/routing/input_card.h"
#include "ui/routing/output_columns.h"
#include "ui/routing/route_captions.h"
#include "ui/routing/route_drag.h"
#include "ui/routing/route_fragment.h"
#include "widgets/check_button.h"
#include "widgets/shown_refresh.h"

namespace {

// The kind under which slot percentages and phases are read and written in Mix; the output columns
// get it too, so their route cards show slot levels.
constexpr int mixKind = 3;

QString inputName(int input) {
    return QString::fromStdString(Device::instance().inputName(input));
}

QString outputName(int output) {
    return QString::fromStdString(Device::instance().outputName(output));
}

QFrame* divider(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setObjectName(QStringLiteral("routeDivider"));
    line->setFrameShape(QFrame::HLine);
    return line;
}

}  // namespace

MixFragment::MixFragment(EditHistory& history, QWidget* parent)
    : QWidget(parent),
      _history(history),
      _mixing(new CheckButton({}, this)),
      _columns(
          new OutputColumns({mixKind, mixSlotCount, [this](int slot) { return _slotName(slot); }},
                            false, history, this)) {
    setObjectName(QStringLiteral("mixFragment"));
    _mixing->setFocusPolicy(Qt::NoFocus);
    _mixing->setChangeAction([this](bool on) {
        // The button's checked state is set back from the model by `_updateMixing`, not here.
        _history.record(tr("frequency mixing"), [on] { FrequencyMix::newTurn(on); });
    });
    // Only a slot is routed; an input dropped on an output is no route.
    _columns->setOnDropped([this](int output, const QMimeData* data) {
        // Yields no value unless the drag carries a slot, and the columns must be dragging, as set
        // through `setDraggingSlot`.
        const auto slot = RouteDrag::index(data, RouteDrag::Kind::slot);
        if (_columns->dragging() && slot) {
            _routeSlot(*slot, output);
        }
    });
    auto* top = new QHBoxLayout;
    top->setSpacing(2);
    top->addWidget(new RouteCaptions(this, _mixing));
    top->addWidget(_columns, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 4, 8, 4);
    layout->addLayout(top, 1);
    layout->addWidget(divider(this));
    layout->addWidget(_slotRow());
    layout->addWidget(divider(this));
    layout->addWidget(_inputRow());
    _updateMixing();
    _updateSlots();
    _updateInputs();
    // Model changes only call `request()` on this; the refresh reruns both card rows together.
    auto* cards = new ShownRefresh(this, [this] {
        _updateSlots();
        _updateInputs();
    });
    _listeners.push_back(Mix::instance().listen([cards] { cards->request(); }));
    _listeners.push_back(Device::instance().listenExceptProgress([cards] { cards->request(); }));
    _listeners.push_back(FrequencyMix::instance().listen([this] { _updateMixing(); }));
}

QWidget* MixFragment::_slotRow() {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 4, 0, 4);
    for (int slot = 0; slot < mixSlotCount; ++slot) {
        // Each slot gets a card and a placeholder side by side; `_updateSlots` shows exactly one
        // of the two.
        auto* card = new InputCard(false, row);
        InputCard::Actions actions;
        actions.kind = RouteDrag::Kind::slot;
        actions.index = slot;
        actions.onDrag = [this](bool dragging) { setDraggingSlot(dragging); };
        actions.onPhaseTap = [this, slot] {
            // The slot's name is taken at tap time, so the history label names the input then in
            // the slot.
            _history.record(tr("polarity of %1").arg(_slotName(slot)),
                            [slot] { Mix::togglePhase(mixKind, slot); });
        };
        actions.menuTitle = [] { return tr("Route to"); };
        // The route menu offers the outputs RouteFragment lists, and picking one routes at 100 %
        // just as a drop does.
        actions.targets = &RouteFragment::availableOutputs;
        actions.onTarget = [this, slot](int output) { _routeSlot(slot, output); };
        // Emptying a slot works even where routes cannot be edited.
        actions.onRemove = [this, slot] {
            _history.record(tr("removal of %1 from the mix").arg(_slotName(slot)),
                            [slot] { Mix::removeMix(slot); });
        };
        card->setActions(std::move(actions));
        auto* empty = new EmptySlot(row);
        empty->setOnDropped([this, slot](const QMimeData* data) {
            Console::line("MIX onAccept: " + RouteDrag::describe(data).toStdString());
            // Passes no value for a drag that is not an input, which `dropOnSlot` ignores.
            dropOnSlot(slot, RouteDrag::index(data, RouteDrag::Kind::input));
        });
        _slotCards[at(slot)] = card;
        _emptySlots[at(slot)] = empty;
        layout->addStretch(1);
        layout->addWidget(card);
        layout->addWidget(empty);
    }
    layout->addStretch(1);
    return row;
}

QWidget* MixFragment::_inputRow() {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 4, 0, 4);
    for (int input = 0; input < highLevelInputCount; ++input) {
        auto* card = new InputCard(false, row);
        InputCard::Actions actions;
        actions.kind = RouteDrag::Kind::input;
        actions.index = input;
        actions.onDrag = [this](bool dragging) { setDraggingInput(dragging); };
        actions.menuTitle = [] { return tr("Put in slot"); };
        // Lists the slots empty when the menu opens, numbered from one: with only slot 0 filled,
        // the list starts at "Slot 2".
        actions.targets = [] {
            std::vector<InputCard::Target> empty;
            for (int slot = 0; slot < mixSlotCount; ++slot) {
                if (Mix::inputOfMix(slot) == noneCode) {
                    empty.emplace_back(slot, tr("Slot %1").arg(slot + 1));
                }
            }
            return empty;
        };
        actions.onTarget = [this, input](int slot) { _fillSlot(slot, input); };
        card->setActions(std::move(actions));
        _inputs[at(input)] = card;
        layout->addWidget(card);
    }
    return row;
}

QString MixFragment::_slotName(int slot) const {
    const int input = Mix::inputOfMix(slot);
    // Empty slots are numbered from one: slot 2 with no input reads "Slot 3".
    return input == noneCode ? tr("Slot %1").arg(slot + 1) : inputName(input);
}

void MixFragment::setDraggingSlot(bool dragging) {
    _columns->setDragging(dragging);
}

void MixFragment::setDraggingInput(bool dragging) {
    _draggingInput = dragging;
    // Highlights every placeholder, hidden ones included, for as long as the drag lasts.
    for (auto* empty : _emptySlots) {
        empty->setHighlighted(dragging);
    }
}

void MixFragment::dropOnSlot(int slot, std::optional<int> input) {
    // Both guards matter: a drop while no input drag is under way, or with data that is not an
    // input, changes nothing.
    if (_draggingInput && input) {
        _fillSlot(slot, *input);
    }
}

void MixFragment::_routeSlot(int slot, int output) {
    _history.record(tr("route of %1 to %2").arg(_slotName(slot), outputName(output)),
                    [slot, output] { Mix::setPercentage(mixKind, slot, output, 100); });
}

// An input that already sits in a slot stays where it is.
void MixFragment::_fillSlot(int slot, int input) {
    _history.record(tr("%1 into the mix").arg(inputName(input)),
                    [slot, input] { Mix::setMix(slot, input); });
}

void MixFragment::_updateSlots() {
    const bool editable = DataCenter::routeEditable;
    const int nameSize = InputCard::nameSizeFor(_fittedInputs, _inputNames());
    for (int slot = 0; slot < mixSlotCount; ++slot) {
        const int input = Mix::inputOfMix(slot);
        const bool filled = input != noneCode;
        auto* card = _slotCards[at(slot)];
        // An emptied slot's card keeps its old content but is hidden, and its placeholder is shown
        // instead.
        if (filled) {
            card->setNameSize(nameSize);
            card->showInput(inputName(input), Mix::instance().phase(mixKind, slot), editable);
        }
        card->setVisible(filled);
        _emptySlots[at(slot)]->setVisible(!filled);
    }
}

// The polarity box of an input here always reads 0°: polarity belongs to the slot.
void MixFragment::_updateInputs() {
    const auto& mix = Mix::instance();
    const bool editable = DataCenter::routeEditable;
    const auto names = _inputNames();
    const int nameSize = InputCard::nameSizeFor(_fittedInputs, names);
    for (int input = 0; input < highLevelInputCount; ++input) {
        _inputs[at(input)]->setNameSize(nameSize);
        // An input is editable only while routes may be edited and Mix does not disable it.
        _inputs[at(input)]->showInput(names[input], false,
                                      editable && !mix.isInputDisabled(0, input));
    }
}

// The slots show the inputs' names: both rows take one size, that of every input.
QStringList MixFragment::_inputNames() {
    QStringList names;
    for (int input = 0; input < highLevelInputCount; ++input) {
        names.push_back(inputName(input));
    }
    return names;
}

void MixFragment::_updateMixing() {
    const bool on = FrequencyMix::instance().isOn();
    _mixing->setChecked(on);
    // The label follows the model's state, so it changes only when `FrequencyMix` reports.
    _mixing->setText(on ? tr("On") : tr("Off"));
}

void MixFragment::changeEvent(QEvent* event) {
    // Reapplies the translated On/Off text and refreshes the slot cards; the input row is not
    // refreshed here.
    if (event->type() == QEvent::LanguageChange) {
        _updateMixing();
        _updateSlots();
    }
    QWidget::changeEvent(event);
}
