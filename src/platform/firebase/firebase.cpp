/*
 * Turns a dependency status into text, using its value as an index.
 */
#include "platform/firebase/firebase.h"

#include <array>

namespace tavlin {

QString ToString(DependencyStatus status) {
  // Must keep the order of the enumerators.
  static constexpr std::array kNames{"Available", "UnavailableDisabled", "UnavailableOther"};
  return kNames.at(static_cast<size_t>(status));
}

}  // namespace tavlin
