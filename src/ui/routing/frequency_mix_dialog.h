#pragma once

#include "core/base/subscription.h"
#include "widgets/backdrop_dialog.h"

class EditHistory;
class QLabel;
class RichSlider;
class RoundedCheckButton;

// Frequency mixing, on processors that offer it as a dialog: on or off, and the front and rear
// shares. Every change takes effect at once; a slider moved is one step of the edit history. It
// closes with a click beside it.
class FrequencyMixDialog : public BackdropDialog {
    Q_OBJECT

public:
    FrequencyMixDialog(QWidget* window, EditHistory& history);

    RoundedCheckButton* switchButton() const { return _switch; }
    RichSlider* frontSlider() const { return _front; }
    RichSlider* rearSlider() const { return _rear; }

protected:
    void changeEvent(QEvent* event) override;

private:
    RichSlider* _slider(const QString& caption);
    void _connectSlider(RichSlider* slider, const char* step, void (*set)(double));
    void _update();

    EditHistory& _history;
    QLabel* _title;
    RoundedCheckButton* _switch;
    RichSlider* _front;
    RichSlider* _rear;
    Subscription _mixing;
};
