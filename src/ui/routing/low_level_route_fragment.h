#pragma once

#include "ui/routing/route_fragment.h"

// The four low-level inputs, AUX1L to AUX2R.
class LowLevelRouteFragment : public RouteFragment {
    Q_OBJECT

public:
    explicit LowLevelRouteFragment(EditHistory& history, QWidget* parent = nullptr);
};
