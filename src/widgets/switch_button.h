#pragma once

#include <functional>

#include <QAbstractButton>

// An on/off switch: a pill with a knob, the accent colour when on. A click reports the opposite
// of what it shows; the owner sets it anew.
class SwitchButton : public QAbstractButton {
    Q_OBJECT

public:
    explicit SwitchButton(QWidget* parent = nullptr);

    void setOn(bool on);
    bool isOn() const { return _on; }
    void setOnChanged(std::function<void(bool)> onChanged) { _onChanged = std::move(onChanged); }
    QSize sizeHint() const override { return {44, 24}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool _on = false;
    std::function<void(bool)> _onChanged;
};
