#pragma once

#include <QSlider>

// A horizontal slider drawn flat: a thin track, the part up to the handle in the accent colour,
// a small square handle. The toolkit's own slider draws gradients and rounded outlines that cost
// half a millisecond a slider whenever a page with six of them is shown.
class FlatSlider : public QSlider {
    Q_OBJECT

public:
    explicit FlatSlider(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
