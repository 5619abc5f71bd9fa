#pragma once

#include <algorithm>

namespace tavlin::ArrayExtensions {

/// Whether an element equals `item`. A null pointer equals nothing, not even another.
template <typename Array, typename T>
bool Contains(const Array& array, const T& item) {
  if constexpr (std::is_null_pointer_v<T> || std::is_pointer_v<T> || requires { item.get(); }) {
    if (!item) return false;
  }
  return std::find(std::begin(array), std::end(array), item) != std::end(array);
}

}  // namespace tavlin::ArrayExtensions
