/*
 * Two check buttons show the A and B slots of AbCompare, and a menu button stores into them.
 * Pressing a letter hands the history a recall of that slot, unless nothing is kept there or it is
 * already live. _update rebuilds each button's enabled, checked and tooltip state from AbCompare,
 * and runs on compare, mode-replacement, effect and history changes and on a language change.
 */
#include "ui/shell/ab_compare_bar.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QUndoStack>

#include "core/models/ab_compare.h"
#include "core/models/effect.h"
#include "core/models/store_difference.h"
#include "core/store/data_center.h"
#include "ui/common/difference_text.h"
#include "ui/common/edit_history.h"
#include "widgets/check_button.h"
#include "widgets/click_button.h"

namespace {

// Any value other than b maps to a, so an unexpected slot number is treated as A.
AbCompare::Slot slotOf(int slot) {
    return slot == AbCompare::b ? AbCompare::b : AbCompare::a;
}

QString letter(int slot) {
    return slot == AbCompare::b ? QStringLiteral("B") : QStringLiteral("A");
}

}  // namespace

AbCompareBar::AbCompareBar(EditHistory& history, QWidget* parent)
    : QWidget(parent),
      _history(history),
      _a(new CheckButton(QStringLiteral("A"), this)),
      _b(new CheckButton(QStringLiteral("B"), this)),
      _store(new ClickButton(QStringLiteral("▾"), this)) {
    setObjectName(QStringLiteral("abCompareBar"));
    _a->setObjectName(QStringLiteral("abSlot"));
    _b->setObjectName(QStringLiteral("abSlot"));
    _store->setObjectName(QStringLiteral("abStore"));
    for (const int slot : {AbCompare::a, AbCompare::b}) {
        // The checked value passed in is ignored; _switchTo decides from the store what happens.
        slotButton(slot)->setChangeAction([this, slot](bool) { _switchTo(slot); });
    }
    _store->setAction([this] { _showStoreMenu(); });
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(_a);
    layout->addWidget(_b);
    layout->addWidget(_store);
    // The subscriptions are kept as members, so they last as long as the bar.
    _compare = AbCompare::instance().listen([this] { _update(); });
    _replaced = DataCenter::modeReplaced().listen([this] { _update(); });
    // "Write" into another slot makes that mode the active one without replacing what is edited.
    _modes = Effect::instance().listen([this] { _update(); });
    // Every edit is a step of the history: the lit letter and the tooltips follow it.
    connect(_history.stack(), &QUndoStack::indexChanged, this, [this] { _update(); });
    _update();
}

CheckButton* AbCompareBar::slotButton(int slot) const {
    return slot == AbCompare::b ? _b : _a;
}

void AbCompareBar::storeInto(int slot) {
    AbCompare::store(slotOf(slot));
}

void AbCompareBar::_switchTo(int slot) {
    // A press on an empty or already playing slot records nothing; _update then puts the checked
    // state back as AbCompare has it. For example, pressing a lit A leaves A lit.
    if (!AbCompare::instance().has(slotOf(slot)) || AbCompare::instance().live() == slotOf(slot)) {
        _update();
        return;
    }
    _history.record(tr("switch to %1").arg(letter(slot)),
                    [slot] { AbCompare::recall(slotOf(slot)); });
}

void AbCompareBar::_showStoreMenu() {
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("abStoreMenu"));
    // The menu is deleted when it closes, so each press builds a new one with the labels
    // translated anew.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (const int slot : {AbCompare::a, AbCompare::b}) {
        menu->addAction(tr("Store %1").arg(letter(slot)), this, [this, slot] { storeInto(slot); });
    }
    // Opens just below the arrow button's bottom-left corner.
    menu->popup(_store->mapToGlobal(QPoint(0, _store->height())));
}

void AbCompareBar::_update() {
    const auto& compare = AbCompare::instance();
    const auto live = compare.live();
    for (const int slot : {AbCompare::a, AbCompare::b}) {
        auto* button = slotButton(slot);
        const bool kept = compare.has(slotOf(slot));
        button->setEnabled(kept);
        // Only the live slot is lit; with neither live, both are unchecked.
        button->setChecked(live == slotOf(slot));
        if (!kept) {
            button->setToolTip(
                tr("Nothing kept in %1 yet: store the current tuning with the arrow beside it")
                    .arg(letter(slot)));
        } else if (live == slotOf(slot)) {
            button->setToolTip(tr("Tuning %1 is playing").arg(letter(slot)));
        } else {
            // The difference is read only for a slot that is kept and not live.
            const auto difference = *compare.differenceTo(slotOf(slot));
            // The difference is counted per mode for the current mode index and turned into text;
            // an empty result means no group differs, and the plain switch tooltip is used.
            const auto groups = DifferenceText::groups(
                StoreDifference::ModeCounts::of(DataCenter::modeIndex, difference));
            button->setToolTip(
                groups.isEmpty()
                    ? tr("Switch to tuning %1").arg(letter(slot))
                    : tr("Switch to tuning %1; it differs in %2").arg(letter(slot), groups));
        }
    }
    // The arrow's tooltip does not depend on state; it is set here so that it is retranslated with
    // the rest.
    _store->setToolTip(tr("Store the current tuning of this mode as A or B, to compare them"));
}

void AbCompareBar::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        _update();
    }
    QWidget::changeEvent(event);
}
