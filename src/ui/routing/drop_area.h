#pragma once

#include <functional>

#include <QWidget>

class QMimeData;
class QVBoxLayout;

// Where cards are dropped: a whole column, its heading (an output's name and arrow) above the
// cards it shows. It asks its owner whether it takes what is dragged over any part of it, tells
// it when that leaves again or is dropped, and draws the frame its owner chooses around its
// cards (none, grey while a card is dragged, red while one is over a drop area that took it).
class DropArea : public QWidget {
    Q_OBJECT

public:
    enum class Frame { none, grey, red };

    struct Handlers {
        std::function<bool(const QMimeData*)> willAccept;
        std::function<void()> left;
        std::function<void(const QMimeData*)> dropped;
    };

    explicit DropArea(QWidget* parent = nullptr);

    void setHandlers(Handlers handlers) { _handlers = std::move(handlers); }
    void setFrame(Frame frame);
    Frame frame() const { return _frame; }
    // Where the owner puts the cards the area shows.
    QVBoxLayout* cards() const { return _cards; }
    // Adds `widget` to the heading, below what is there already.
    void addToHeading(QWidget* widget, int stretch = 0, Qt::Alignment alignment = {});

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    Handlers _handlers;
    Frame _frame = Frame::none;
    QVBoxLayout* _column;
    QWidget* _cardBox;
    QVBoxLayout* _cards;
};
