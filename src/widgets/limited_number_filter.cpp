/*
 * Checks text made only of digits against an upper limit; empty text is accepted.
 */
#include "widgets/limited_number_filter.h"

LimitedNumberFilter::LimitedNumberFilter(long long limit, QObject* parent)
    : QValidator(parent), _limit(limit) {}

QValidator::State LimitedNumberFilter::validate(QString& input, int&) const {
    if (input.isEmpty()) {
        return Acceptable;
    }
    for (const auto character : input) {
        if (!character.isDigit()) {
            return Invalid;
        }
    }
    bool ok = false;
    // A number with too many digits for a long long fails to convert, and it is refused as if it
    // were over the limit.
    const auto number = input.toLongLong(&ok);
    return ok && number <= _limit ? Acceptable : Invalid;
}
