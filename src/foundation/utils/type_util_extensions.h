#pragma once

#include <exception>

#include "foundation/services/type_name.h"

namespace tavlin::TypeUtilExtensions {

/// "<type> : <message>" and a line feed, after which a stack trace would go if C++ kept one.
inline QString AsString(const std::exception& exception) {
  return SimpleTypeName(typeid(exception)) + " : " + QString::fromUtf8(exception.what()) + '\n';
}

inline QString AsString(const std::exception* exception) {
  return exception ? AsString(*exception) : QString();
}

}  // namespace tavlin::TypeUtilExtensions
