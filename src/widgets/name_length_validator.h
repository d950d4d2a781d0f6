#pragma once

#include <QValidator>

// Accepts a text while its UTF-8 encoding fits the processor's name field of 10 bytes: up to 10
// ASCII characters or 3 Chinese ones.
class NameLengthValidator : public QValidator {
    Q_OBJECT

public:
    static constexpr int maxBytes = 10;

    using QValidator::QValidator;

    State validate(QString& input, int& position) const override;
};
