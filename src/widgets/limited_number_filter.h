#pragma once

#include <QValidator>

// Digits only, refusing a text whose number exceeds a limit (the previous text stays).
class LimitedNumberFilter : public QValidator {
    Q_OBJECT

public:
    LimitedNumberFilter(long long limit, QObject* parent = nullptr);

    State validate(QString& input, int& position) const override;

private:
    long long _limit;
};
