/*
 * Keeps a committed number within [_min, _max] and tells the user through a toast when it had to
 * move it, or when typed text could not be read at all. Both messages format numbers through
 * _shown, so a limit of 20 with two decimals and unit "ms" reads "20.00 ms".
 */
#include "widgets/typed_limit.h"

#include "widgets/toast_overlay.h"

namespace {

// Typed values are compared to limits that are themselves decimal numbers.
constexpr double tolerance = 1e-9;

}  // namespace

TypedLimit::TypedLimit(double min, double max, int decimals, std::function<QString()> quantity,
                       QString unit)
    : _min(min),
      _max(max),
      _decimals(decimals),
      _quantity(std::move(quantity)),
      _unit(std::move(unit)) {}

double TypedLimit::hold(double typed) const {
    // A value past a limit by no more than 1e-9 passes unchanged and shows no toast, so
    // 20.0000000001 against a max of 20 stays as typed. The test before the ternary picks the
    // lower limit first.
    const double held = typed < _min - tolerance ? _min : typed > _max + tolerance ? _max : typed;
    // Exact comparison is enough here, since held is either typed itself or one of the limits.
    if (held != typed) {
        ToastOverlay::show(tr("%1 limited to %2").arg(_quantity(), _shown(held)));
    }
    return held;
}

void TypedLimit::refuse(const QString& text, std::optional<double> kept) const {
    ToastOverlay::show(
        kept ? tr("%1 stays %2: “%3” is not a number").arg(_quantity(), _shown(*kept), text)
             : tr("%1: “%2” is not a number").arg(_quantity(), text));
}

QString TypedLimit::_shown(double value) const {
    const auto number = QString::number(value, 'f', _decimals);
    return _unit.isEmpty() ? number : number + QLatin1Char(' ') + _unit;
}
