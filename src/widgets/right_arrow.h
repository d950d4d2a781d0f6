#pragma once

#include <QWidget>

// An arrow pointing right, drawn over the area it is given (50 by 50 unless the owner says
// otherwise).
class RightArrow : public QWidget {
    Q_OBJECT

public:
    explicit RightArrow(QWidget* parent = nullptr);

    QSize sizeHint() const override { return {50, 50}; }

protected:
    void paintEvent(QPaintEvent* event) override;
};
