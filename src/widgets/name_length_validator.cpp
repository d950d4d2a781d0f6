/*
 * Holds a line edit to ten UTF-8 bytes and shows a toast each time the field rejects input.
 */
#include "widgets/name_length_validator.h"

#include <QLineEdit>

#include "widgets/toast_overlay.h"

void NameLengthValidator::limit(QLineEdit* field) {
    field->setValidator(new NameLengthValidator(field));
    QObject::connect(field, &QLineEdit::inputRejected, field, [] {
        ToastOverlay::show(
            tr("A name holds at most 10 letters or digits, or 3 Chinese characters"));
    });
}

QValidator::State NameLengthValidator::validate(QString& input, int&) const {
    // A Chinese character takes three bytes, so a fourth one (12 bytes) is refused.
    return input.toUtf8().size() <= maxBytes ? Acceptable : Invalid;
}
