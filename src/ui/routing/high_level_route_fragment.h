#pragma once

#include "ui/routing/route_fragment.h"

// The high-level inputs, 16, named by the processor; their names and the outputs' names can be
// edited in place.
class HighLevelRouteFragment : public RouteFragment {
    Q_OBJECT

public:
    explicit HighLevelRouteFragment(EditHistory& history, QWidget* parent = nullptr);
};
