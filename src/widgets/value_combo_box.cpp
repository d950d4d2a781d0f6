#include "widgets/value_combo_box.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QStandardItemModel>
#include <QStyledItemDelegate>

#include "widgets/dark_style.h"

namespace {}  // namespace

ValueComboBox::ValueComboBox(QWidget* parent) : QComboBox(parent) {
    // The list below is made with the look the box has when it is made: the box takes its look
    // first, or the list keeps the margins of the menu-like list the style would otherwise use.
    ensurePolished();
    setFocusPolicy(Qt::NoFocus);
    // Items may be grey where one says so (the drop-down's own delegate would draw every item in
    // the box's text colour).
    setItemDelegate(new QStyledItemDelegate(this));
    connect(this, &QComboBox::activated, this, [this](int index) {
        const auto chosen = itemData(index);
        if (!chosen.isValid() || !_onChanged) {
            return;
        }
        _onChanged(chosen.toInt());
    });
}

// Rebuilt only when something changed: the names are announced often.
void ValueComboBox::setItems(const std::vector<Item>& items) {
    if (items == _items) {
        return;
    }
    _items = items;
    const QSignalBlocker blocker(this);
    clear();
    for (const auto& [value, text] : _items) {
        addItem(text, value);
    }
    // The list opens at its full height, below the box, as far as the screen allows.
    setMaxVisibleItems(static_cast<int>(_items.size()) + 1);
    _show();
}

void ValueComboBox::setValue(int value) {
    _value = value;
    _show();
}

// The unknown value takes one extra item at the end, with no value of its own to report.
void ValueComboBox::_show() {
    const QSignalBlocker blocker(this);
    const int known = static_cast<int>(_items.size());
    while (count() > known) {
        removeItem(count() - 1);
    }
    const int index = findData(_value);
    if (index >= 0) {
        setCurrentIndex(index);
        return;
    }
    addItem(tr("Unknown (%1)").arg(_value));
    setCurrentIndex(count() - 1);
}

void ValueComboBox::setItemState(int value, bool selectable, bool grey) {
    auto* model = qobject_cast<QStandardItemModel*>(this->model());
    const int index = findData(value);
    if (model == nullptr || index < 0) {
        return;
    }
    auto* item = model->item(index);
    item->setEnabled(selectable);
    item->setData(grey ? QVariant(DarkStyle::colour(DarkStyle::Colour::dimText)) : QVariant(),
                  Qt::ForegroundRole);
}

void ValueComboBox::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        _show();
    }
    QComboBox::changeEvent(event);
}
