#pragma once

#include <QToolButton>

// The small grey cross on a card's top right corner, over the name; it stays in that corner
// whatever size the card takes.
class RemoveButton : public QToolButton {
    Q_OBJECT

public:
    explicit RemoveButton(QWidget* card);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void _place();
};
