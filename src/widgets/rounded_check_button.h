#pragma once

#include <functional>

#include <QAbstractButton>

// A raised round on/off button, 60 by 60: "On" on a green face, "Off" on a grey one. A press
// reports the opposite of what it shows; the owner sets it anew.
class RoundedCheckButton : public QAbstractButton {
    Q_OBJECT

public:
    explicit RoundedCheckButton(QWidget* parent = nullptr);

    void setOn(bool on);
    bool isOn() const { return _on; }
    void setOnChanged(std::function<void(bool)> onChanged) { _onChanged = std::move(onChanged); }
    QSize sizeHint() const override { return {60, 60}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    bool _on = false;
    std::function<void(bool)> _onChanged;
};
