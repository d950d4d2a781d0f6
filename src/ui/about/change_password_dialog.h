#pragma once

#include "widgets/backdrop_dialog.h"

class ClickButton;
class PasswordField;
class QLabel;

// Sets a new connection password on the processor once it was typed twice alike.
class ChangePasswordDialog : public BackdropDialog {
    Q_OBJECT

public:
    explicit ChangePasswordDialog(QWidget* window);

    PasswordField* newPassword() const { return _new; }
    QLabel* newPrompt() const { return _newPrompt; }
    PasswordField* confirmation() const { return _confirmation; }
    ClickButton* okButton() const { return _ok; }

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void _confirm();
    void _retranslate();

    QLabel* _title;
    // Prompts stand above the fields: a centred field hides its placeholder while it has the
    // focus.
    QLabel* _newPrompt;
    PasswordField* _new;
    QLabel* _confirmationPrompt;
    PasswordField* _confirmation;
    ClickButton* _ok;
};
