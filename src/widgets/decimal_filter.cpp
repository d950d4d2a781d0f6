/*
 * Accepts only digits, with at most one point and at most the allowed count of decimals, and
 * refuses any text whose number is above the limit.
 */
#include "widgets/decimal_filter.h"

DecimalFilter::DecimalFilter(double limit, int decimals, QObject* parent)
    : QValidator(parent), _limit(limit), _decimals(decimals) {}

QValidator::State DecimalFilter::validate(QString& input, int&) const {
    const auto point = input.indexOf(QLatin1Char('.'));
    const auto whole = point < 0 ? input : input.left(point);
    const auto decimals = point < 0 ? QString() : input.mid(point + 1);
    for (const auto& part : {whole, decimals}) {
        for (const auto character : part) {
            if (!character.isDigit()) {
                return Invalid;
            }
        }
    }
    if (decimals.size() > _decimals || (point >= 0 && _decimals == 0)) {
        return Invalid;
    }
    bool ok = false;
    const double number = input.toDouble(&ok);
    // A text that parses to no number, such as an empty field, passes; with a limit of 20, "25" is
    // refused.
    return !ok || number <= _limit ? Acceptable : Invalid;
}
