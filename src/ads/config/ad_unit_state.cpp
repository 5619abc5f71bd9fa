/*
 * Turns an ad unit's state into text that starts with the state's name, followed by the network,
 * the error code or both where the case calls for them.
 */
#include "ads/config/ad_unit_state.h"

#include <array>

#include "engine/core/format.h"

namespace tavlin {

QString AdUnitState::ToString() const {
  constexpr std::array kNames{"None",         "Loading", "Ready",  "LoadError",
                              "DisplayError", "Shown",   "Hidden", "Excluded"};
  // Indexed by the enum's value, so the names must keep the order of AdUnitStateEnum.
  QString name = kNames.at(static_cast<size_t>(State));
  switch (State) {
    using enum AdUnitStateEnum;
    case None:
    case Loading:
      return name;
    case Ready:
    case Shown:
    case Hidden:
      return Format("{0} {1}", name, NetworkName);
    case LoadError:
      return Format("{0} {1} ", name, ErrorCode);
    default:
      return Format("{0} {1} {2} ", name, NetworkName, ErrorCode);
  }
}

}  // namespace tavlin
