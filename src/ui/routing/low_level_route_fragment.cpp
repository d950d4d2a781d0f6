/*
 * Configures a route view over the low-level inputs, naming each input from a fixed table by its
 * index.
 */
#include "ui/routing/low_level_route_fragment.h"

#include <array>

#include "core/store/mode_model.h"

namespace {

// One name per input; `at` throws for an index outside the table.
constexpr std::array<const char*, lowLevelInputCount> names = {"AUX1L", "AUX1R", "AUX2L", "AUX2R"};

}  // namespace

LowLevelRouteFragment::LowLevelRouteFragment(EditHistory& history, QWidget* parent)
    : RouteFragment(
          {1, lowLevelInputCount,
           [](int input) { return QString::fromLatin1(names.at(static_cast<std::size_t>(input))); },
           false},
          history, parent) {
    setObjectName(QStringLiteral("lowLevelRouteFragment"));
}
