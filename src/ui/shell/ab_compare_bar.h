#pragma once

#include <QWidget>

#include "core/base/subscription.h"

class CheckButton;
class ClickButton;
class EditHistory;

// "A" and "B" in the tool bar: two tunings of the active mode to compare by ear. The arrow beside
// them stores the current tuning into either; pressing a letter switches to its tuning (one undo
// step), and the letter whose tuning is playing is lit. Each letter's tooltip says what a switch
// to it would change.
class AbCompareBar : public QWidget {
    Q_OBJECT

public:
    AbCompareBar(EditHistory& history, QWidget* parent);

    CheckButton* slotButton(int slot) const;
    ClickButton* storeButton() const { return _store; }
    // "Store A" / "Store B", as the arrow's menu offers them.
    void storeInto(int slot);

protected:
    void changeEvent(QEvent* event) override;

private:
    void _switchTo(int slot);
    void _showStoreMenu();
    void _update();

    EditHistory& _history;
    CheckButton* _a;
    CheckButton* _b;
    ClickButton* _store;
    Subscription _compare;
    Subscription _replaced;
    Subscription _modes;
};
