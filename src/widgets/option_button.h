#pragma once

#include <functional>

#include <QPushButton>

// A white box showing one of a few texts; a click asks for the next one, after the last the first.
// A value with no text (it can only come from the processor's image) shows as "Unknown (N)".
class OptionButton : public QPushButton {
    Q_OBJECT

public:
    explicit OptionButton(QWidget* parent = nullptr);

    void setOptions(QStringList options);
    void setValue(int value);
    int value() const { return _value; }
    void setOnChanged(std::function<void(int)> onChanged) { _onChanged = std::move(onChanged); }

private:
    void _show();

    QStringList _options;
    int _value = 0;
    std::function<void(int)> _onChanged;
};
