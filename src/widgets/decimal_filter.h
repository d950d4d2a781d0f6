#pragma once

#include <QValidator>

// Digits with at most a given number of decimals after one point, refusing a text whose number
// exceeds a limit (the previous text stays).
class DecimalFilter : public QValidator {
    Q_OBJECT

public:
    DecimalFilter(double limit, int decimals, QObject* parent = nullptr);

    State validate(QString& input, int& position) const override;

private:
    double _limit;
    int _decimals;
};
