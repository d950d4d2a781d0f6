#pragma once

#include "ui/routing/route_fragment.h"

// The two digital inputs, L and R.
class DigitRouteFragment : public RouteFragment {
    Q_OBJECT

public:
    explicit DigitRouteFragment(EditHistory& history, QWidget* parent = nullptr);
};
