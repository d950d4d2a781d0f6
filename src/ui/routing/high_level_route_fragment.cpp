/*
 * Sets up the route fragment for the high-level inputs, with editable names. Each name is read
 * from Device whenever the lambda is called.
 */
#include "ui/routing/high_level_route_fragment.h"

#include "core/models/device.h"
#include "core/store/mode_model.h"

HighLevelRouteFragment::HighLevelRouteFragment(EditHistory& history, QWidget* parent)
    : RouteFragment(
          {0, highLevelInputCount,
           [](int input) { return QString::fromStdString(Device::instance().inputName(input)); },
           true},
          history, parent) {
    setObjectName(QStringLiteral("highLevelRouteFragment"));
}
