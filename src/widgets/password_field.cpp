/*
 * Sets up a centred, masked line edit that takes at most six ASCII digits, and asks input methods
 * for digits with no prediction.
 */
#include "widgets/password_field.h"

#include <QRegularExpressionValidator>

PasswordField::PasswordField(QWidget* parent) : QLineEdit(parent) {
    setObjectName(QStringLiteral("passwordField"));
    setEchoMode(QLineEdit::Password);
    setAlignment(Qt::AlignCenter);
    setMaxLength(maxDigits);
    setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,6}")), this));
    setInputMethodHints(Qt::ImhDigitsOnly | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText);
}
