#pragma once

#include "protocol/dto/values.h"

namespace tavlin::server {

/// A list for the wire, present even when empty, with a data object made from each item.
auto ListOf(const auto& items, const auto& make) {
  auto list = dto::List<decltype(make(*std::begin(items)))>::Empty();
  for (const auto& item : items) list.push_back(make(item));
  return list;
}

}  // namespace tavlin::server
