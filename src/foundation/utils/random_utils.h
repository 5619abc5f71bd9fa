#pragma once

#include "engine/core/random.h"
#include "foundation/utils/enum_utils.h"

/// Draws among the members of an enumeration that is numbered from 0.
namespace tavlin::RandomUtils {

template <typename T>
T RandomEnumValue() {
  return static_cast<T>(Random::Range(0, static_cast<int>(EnumUtils::Members<T>().size())));
}

/// Throws when there is no other value to draw.
template <typename T>
T RandomEnumValueNotEqualTo(T value) {
  if (value == T{} && EnumUtils::Members<T>().size() < 2) {
    throw Error(Format("The enumeration has no other value than {0}", value));
  }
  for (;;) {
    if (const T drawn = RandomEnumValue<T>(); drawn != value) return drawn;
  }
}

}  // namespace tavlin::RandomUtils
