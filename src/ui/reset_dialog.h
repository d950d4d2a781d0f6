/*
 * Declares the confirmation dialog. Its buttons are exposed to callers, and its texts follow
 * language changes through changeEvent.
 */
#pragma once

#include "widgets/backdrop_dialog.h"

class ClickButton;
class QLabel;

// Asks before the factory configuration is restored.
class ResetDialog : public BackdropDialog {
    Q_OBJECT

public:
    explicit ResetDialog(QWidget* window);

    ClickButton* okButton() const { return _ok; }
    ClickButton* cancelButton() const { return _cancel; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void _retranslate();

    QLabel* _question;
    ClickButton* _cancel;
    ClickButton* _ok;
};
