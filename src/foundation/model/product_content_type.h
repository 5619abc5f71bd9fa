#pragma once

#include <QString>

#include <array>

namespace tavlin {

/// What a product of the shop gives the player.
enum class ProductContentType { NONE, JOKERS, COINS };

inline QString ToString(ProductContentType type) {
  static constexpr std::array kNames{"NONE", "JOKERS", "COINS"};
  return kNames.at(static_cast<size_t>(type));
}

}  // namespace tavlin
