#pragma once

#include "engine/core/log.h"
#include "protocol/dto/values.h"

namespace tavlin {

/// The entries of a list from the server, less the null ones, which are logged.
template <typename T>
auto Present(const dto::List<T>& list) {
  auto entries = list.NonNull();
  if (entries.size() < list.size()) Log::Warning("Skipped a null {0}", T::kSchema.name);
  return entries;
}

}  // namespace tavlin
