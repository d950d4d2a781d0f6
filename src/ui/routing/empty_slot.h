#pragma once

#include <functional>

#include <QWidget>

class QMimeData;

// An empty mix slot: a dashed frame, red while a high-level input is being dragged, that takes
// whatever is dropped on it and tells its owner.
class EmptySlot : public QWidget {
    Q_OBJECT

public:
    explicit EmptySlot(QWidget* parent = nullptr);

    void setHighlighted(bool highlighted);
    void setOnDropped(std::function<void(const QMimeData*)> onDropped) {
        _onDropped = std::move(onDropped);
    }

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool _highlighted = false;
    std::function<void(const QMimeData*)> _onDropped;
};
