/*
 * Keeps returned lists on a stack, so the one freed last is lent first, and makes a new list when
 * none is left.
 */
#include "analytics/library/parameter_list_pool.h"

namespace tavlin::analytics {

ParameterList ParameterListPool::GetItem() {
  constexpr size_t kInitialCapacity = 8;
  ParameterList list;
  if (instances_.empty()) {
    list.reserve(kInitialCapacity);
  } else {
    list = std::move(instances_.back());
    instances_.pop_back();
  }
  return list;
}

void ParameterListPool::FreeItem(ParameterList list) {
  // Clearing destroys the values but keeps the capacity, which is what the next borrower gains.
  list.clear();
  instances_.push_back(std::move(list));
}

}  // namespace tavlin::analytics
