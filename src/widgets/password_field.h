#pragma once

#include <QLineEdit>

// A field for a processor password: at most six digits, shown as dots. What is typed here never
// goes to the console.
class PasswordField : public QLineEdit {
    Q_OBJECT

public:
    static constexpr int maxDigits = 6;

    explicit PasswordField(QWidget* parent = nullptr);
};
