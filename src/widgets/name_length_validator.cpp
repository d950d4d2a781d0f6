#include "widgets/name_length_validator.h"

QValidator::State NameLengthValidator::validate(QString& input, int&) const {
    return input.toUtf8().size() <= maxBytes ? Acceptable : Invalid;
}
