#pragma once

#include <functional>

#include <QAbstractButton>

// An arrow pointing up, drawn over the whole height it is given; a click reports true.
class ArrowCheckButton : public QAbstractButton {
    Q_OBJECT

public:
    explicit ArrowCheckButton(QWidget* parent = nullptr);

    void setOnChanged(std::function<void(bool)> onChanged) { _onChanged = std::move(onChanged); }
    QSize sizeHint() const override { return {50, 50}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::function<void(bool)> _onChanged;
};
