/*
 * Shows one routing card and turns the user's gestures into calls on the Actions its owner
 * supplies. Those gestures are renaming, a phase tap, removal, a drag, and choosing a place from
 * the context menu. showInput sets the name, polarity and usability; painting and the phase box
 * follow _usable. A disabled card starts no drag, offers no menu places and ignores choose.
 * Presses on the phase box are logged through an event filter, and phase clicks are logged too.
 */
#include "ui/routing/input_card.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QStyleOption>
#include <QToolButton>
#include <QVBoxLayout>
#include <utility>

#include "core/base/console.h"
#include "ui/routing/card_style.h"
#include "ui/routing/remove_button.h"
#include "widgets/editable_label.h"
#include "widgets/fitted_row.h"
#include "widgets/fitted_text.h"

InputCard::InputCard(bool editableName, QWidget* parent)
    : QWidget(parent), _phase(new PhaseBox(this)), _remove(new RemoveButton(this)) {
    setObjectName(QStringLiteral("inputCard"));
    setFixedSize(CardStyle::cardSize);
    // Reachable from the keyboard, so that its menu can route it without a mouse.
    setFocusPolicy(Qt::TabFocus);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 4, 2, 4);
    layout->setSpacing(3);
    // Exactly one of _editable and _plain is created; showInput checks _editable to know which one
    // to fill.
    if (editableName) {
        _editable = new EditableLabel(this);
        _editable->setFixedHeight(20);
        // onRename is read when the signal fires, so actions set after construction still apply.
        connect(_editable, &EditableLabel::submitted, this, [this](const QString& text) {
            if (_actions.onRename) {
                _actions.onRename(text);
            }
        });
        layout->addWidget(_editable);
    } else {
        _plain = new QLabel(this);
        _plain->setAlignment(Qt::AlignCenter);
        layout->addWidget(_plain);
    }
    _phase->setFixedSize(48, 20);
    _phase->setFocusPolicy(Qt::NoFocus);
    _phase->installEventFilter(this);
    connect(_phase, &PhaseBox::clicked, this, [this] {
        Console::line("onTap!");
        if (_actions.onPhaseTap) {
            _actions.onPhaseTap();
        }
    });
    layout->addWidget(_phase, 0, Qt::AlignHCenter);
    // Hidden until setActions supplies an onRemove.
    _remove->hide();
    connect(_remove, &QToolButton::clicked, this, [this] {
        if (_actions.onRemove) {
            _actions.onRemove();
        }
    });
    // With the default state this shows 0°, with the box disabled, because no onPhaseTap exists
    // yet.
    _showPhase();
}

void InputCard::setActions(Actions actions) {
    _actions = std::move(actions);
    // The phase box's enabled state picks up a new onPhaseTap only at the next _showPhase, from
    // showInput or a language change.
    _remove->setVisible(static_cast<bool>(_actions.onRemove));
}

void InputCard::setNameSize(int size) {
    // Only stored; the new size takes effect at the next showInput.
    _nameSize = size;
}

int InputCard::nameSizeFor(FittedRow& row, const QStringList& names) {
    // The names are fitted into nameWidth (72 − 16 = 56 px) at no more than 13 px; the row reports
    // the size it chose.
    row.fit(QApplication::font(), names, CardStyle::nameWidth, CardStyle::nameSize);
    return row.size();
}

void InputCard::showInput(const QString& name, bool inverted, bool enabled) {
    if (_editable != nullptr) {
        _editable->setFit(_nameSize, CardStyle::nameWidth);
        // The label is replaced only when its text differs.
        if (_editable->label() != name) {
            _editable->setLabel(name);
        }
    } else {
        FittedText::show(_plain, name, CardStyle::nameWidth, _nameSize);
    }
    _inverted = inverted;
    // std::exchange returns the old value, so the card repaints only when usability changes, and
    // its background depends on it.
    if (std::exchange(_usable, enabled) != enabled) {
        update();
    }
    _showPhase();
}

// The polarity of a disabled card is shown, grey, and cannot be changed.
void InputCard::_showPhase() {
    // The text is set on every call so that a language change retranslates it.
    _phase->setText(_inverted ? tr("180°") : tr("0°"));
    _phase->setEnabled(_usable && static_cast<bool>(_actions.onPhaseTap));
    _phase->showPhase(_inverted, _usable);
}

std::vector<InputCard::Target> InputCard::targets() const {
    // A disabled card, or one without a targets action, offers no places, so its context menu does
    // not open.
    if (!_usable || !_actions.targets) {
        return {};
    }
    return _actions.targets();
}

void InputCard::choose(int target) {
    if (_usable && _actions.onTarget) {
        _actions.onTarget(target);
    }
}

void InputCard::mousePressEvent(QMouseEvent* event) {
    // Only a left press records a grab point; any other press clears it, so the moves that follow
    // start no drag.
    _grab = event->button() == Qt::LeftButton ? std::optional(event->position().toPoint())
                                              : std::nullopt;
}

void InputCard::mouseMoveEvent(QMouseEvent* event) {
    // A drag starts only once the Manhattan distance reaches startDragDistance. With 10, a move of
    // 6 right and 5 down (11) starts it, while 4 and 5 (9) does not.
    if (!_grab || !_usable || !_actions.onDrag ||
        (event->position().toPoint() - *_grab).manhattanLength() <
            QApplication::startDragDistance()) {
        return;
    }
    // The grab is cleared before the drag, so one press starts at most one drag.
    const auto grab = *std::exchange(_grab, std::nullopt);
    // onDrag(true) and onDrag(false) bracket RouteDrag::run, which carries the card's kind and
    // index.
    _actions.onDrag(true);
    RouteDrag::run(this, grab, _actions.kind, _actions.index);
    _actions.onDrag(false);
}

void InputCard::contextMenuEvent(QContextMenuEvent* event) {
    const auto places = targets();
    if (places.empty() || !_actions.menuTitle) {
        return;
    }
    QMenu menu(this);
    auto* submenu = menu.addMenu(_actions.menuTitle());
    for (const auto& [target, name] : places) {
        // Each action captures its own target by value.
        submenu->addAction(name, this, [this, target = target] { choose(target); });
    }
    // Opened from the keyboard, the menu appears at the card's centre rather than at the pointer.
    menu.exec(event->reason() == QContextMenuEvent::Mouse ? event->globalPos()
                                                          : mapToGlobal(rect().center()));
}

// The focus frame comes from the style sheet, over the look the card paints.
void InputCard::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    CardStyle::paintBackground(painter, rect(),
                               _usable ? CardStyle::Look::enabled : CardStyle::Look::disabled);
    // Without focus the painted look is all; with focus the style sheet's PE_Widget drawing is
    // added on top.
    if (!hasFocus()) {
        return;
    }
    QStyleOption option;
    option.initFrom(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

void InputCard::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        _showPhase();
    }
    QWidget::changeEvent(event);
}

bool InputCard::eventFilter(QObject* watched, QEvent* event) {
    // Only presses on the phase box are logged, with their position; every event still goes on to
    // the base filter.
    if (watched == _phase && event->type() == QEvent::MouseButtonPress) {
        const auto at = static_cast<QMouseEvent*>(event)->position();
        Console::line("onTapDown: (" + std::to_string(at.x()) + ", " + std::to_string(at.y()) +
                      ")!");
    }
    return QWidget::eventFilter(watched, event);
}
