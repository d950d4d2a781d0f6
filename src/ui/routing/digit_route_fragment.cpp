/*
 * Sets up the route fragment for the digital inputs: input 0 is named L, every other input R, and
 * names are not editable.
 */
#include "ui/routing/digit_route_fragment.h"

#include "core/store/mode_model.h"

DigitRouteFragment::DigitRouteFragment(EditHistory& history, QWidget* parent)
    : RouteFragment(
          {2, digitalInputCount,
           [](int input) { return input == 0 ? QStringLiteral("L") : QStringLiteral("R"); }, false},
          history, parent) {
    setObjectName(QStringLiteral("digitRouteFragment"));
}
