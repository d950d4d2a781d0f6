/*
 * Builds a dialog with two password fields, each under its prompt, and an OK button. Pressing OK
 * compares the two entries and, when they match, sends the new password to the processor through
 * Device, shows a toast and closes the dialog as accepted. Every text is set in _retranslate,
 * which runs once at construction and again on each language change.
 */
#include "ui/about/change_password_dialog.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

#include "core/models/device.h"
#include "widgets/click_button.h"
#include "widgets/password_field.h"
#include "widgets/toast_overlay.h"

ChangePasswordDialog::ChangePasswordDialog(QWidget* window)
    : BackdropDialog(window, QSize(300, 250)),
      _title(new QLabel(panel())),
      _newPrompt(new QLabel(panel())),
      _new(new PasswordField(panel())),
      _confirmationPrompt(new QLabel(panel())),
      _confirmation(new PasswordField(panel())),
      _ok(new ClickButton({}, panel())) {
    setObjectName(QStringLiteral("changePasswordDialog"));
    _title->setObjectName(QStringLiteral("dialogTitle"));
    _title->setAlignment(Qt::AlignCenter);
    // Enter in a field does nothing: the button is pressed on purpose only.
    _ok->setAutoDefault(false);
    _ok->setAction([this] { _confirm(); });
    content()->addWidget(_title);
    content()->addWidget(_newPrompt);
    content()->addWidget(_new);
    content()->addWidget(_confirmationPrompt);
    content()->addWidget(_confirmation);
    content()->addWidget(_ok);
    _retranslate();
}

void ChangePasswordDialog::showEvent(QShowEvent* event) {
    BackdropDialog::showEvent(event);
    // Focus moves only after the base class has shown the dialog, so typing starts in the first
    // field each time it opens.
    _new->setFocus();
}

void ChangePasswordDialog::_confirm() {
    const auto typed = _new->text();
    // Both fields empty: OK does nothing, with no toast, and the dialog stays open.
    if (typed.isEmpty() && _confirmation->text().isEmpty()) {
        return;
    }
    // Also catches one field empty and the other filled; the dialog stays open so the user can
    // correct either field.
    if (typed != _confirmation->text()) {
        ToastOverlay::show(tr("Please confirm that the passwords are the same!"));
        return;
    }
    // QString::toUInt gives 0 when the text is not a whole number that fits an unsigned int, and
    // that 0 is what is sent.
    Device::changePassword(typed.toUInt());
    ToastOverlay::show(tr("Password changed"));
    accept();
}

void ChangePasswordDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        _retranslate();
    }
    // The texts are re-set before the base class sees the event.
    BackdropDialog::changeEvent(event);
}

void ChangePasswordDialog::_retranslate() {
    _title->setText(tr("Changing Password"));
    _newPrompt->setText(tr("Enter new password"));
    _new->setPlaceholderText(tr("Enter new password"));
    _confirmationPrompt->setText(tr("Confirm new password"));
    _confirmation->setPlaceholderText(tr("Confirm new password"));
    _ok->setText(tr("OK"));
}
