#pragma once

#include "engine/core/format.h"

namespace tavlin {

/// An error of the ad libraries.
class AdException : public Error {
 public:
  using Error::Error;

  /// For an enumeration that holds a value which `parameter` does not take.
  static AdException OutOfRange(const QString& parameter, auto value) {
    return AdException(
        Format("Argument out of range: {0} is {1}", parameter, static_cast<int>(value)));
  }
};

}  // namespace tavlin
