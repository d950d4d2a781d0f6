#include "ui/routing/high_level_route_fragment.h"

#include "core/data_center/mode_model.h"
#include "core/models/device.h"

HighLevelRouteFragment::HighLevelRouteFragment(EditHistory& history, QWidget* parent)
    : RouteFragment(
          {0, highLevelInputCount,
           [](int input) { return QString::fromStdString(Device::instance().inputName(input)); },
           true},
          history, parent) {
    setObjectName(QStringLiteral("highLevelRouteFragment"));
}
