#pragma once

#include <QValidator>

class QLineEdit;

// Accepts a text while its UTF-8 encoding fits the processor's name field of 10 bytes: up to 10
// ASCII characters or 3 Chinese ones.
class NameLengthValidator : public QValidator {
    Q_OBJECT

public:
    static constexpr int maxBytes = 10;

    using QValidator::QValidator;

    // Holds `field` to the limit, and says so when a keystroke goes past it: the name would
    // otherwise stop short without a word.
    static void limit(QLineEdit* field);

    State validate(QString& input, int& position) const override;
};
