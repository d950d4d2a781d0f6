#pragma once

#include <functional>
#include <utility>
#include <vector>

#include <QComboBox>

// A drop-down of values, each item carrying its value. A value that none of the items has (it can
// only come from the processor's image) is shown as "Unknown (N)" and kept until the user
// chooses another; choosing an item reports its value.
class ValueComboBox : public QComboBox {
    Q_OBJECT

public:
    using Item = std::pair<int, QString>;

    explicit ValueComboBox(QWidget* parent = nullptr);

    // The items anew (texts change with the language and the names), keeping the value shown.
    void setItems(const std::vector<Item>& items);
    void setValue(int value);
    int value() const { return _value; }
    void setOnChanged(std::function<void(int)> onChanged) { _onChanged = std::move(onChanged); }
    // Whether the item of `value` can be chosen, and whether its text is grey.
    void setItemState(int value, bool selectable, bool grey);

protected:
    void changeEvent(QEvent* event) override;

private:
    void _show();

    std::vector<Item> _items;
    int _value = 0;
    std::function<void(int)> _onChanged;
};
