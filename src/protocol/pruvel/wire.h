#pragma once

// The constants of the Pruvel format.
//
//   message   version byte, root id (varint), body
//   body      any number of (element id byte, serializer id byte, value), then the end marker
//   object    type byte, body
//   list      count (varint), then that many objects
//   text      byte length (varint), UTF-8
//
// Varints are ZigZag-encoded, seven bits to a byte, low bits first; floats are little-endian.

#include <cstdint>
#include <string_view>

namespace tavlin::pruvel {

inline constexpr std::uint8_t PROTOCOL_VERSION = 2;
inline constexpr std::uint8_t kEndMarker = 255;

/// The type byte of a field that has one possible class. Any other indexes the possible types.
inline constexpr std::uint8_t kDeclaredType = 255;

/// How many bodies may lie inside each other, the top one included.
inline constexpr int kMaxDepth = 100;

/// How many bodies a message may hold. Two bytes can stand for an object of hundreds, so without
/// this a reply of a few megabytes could claim gigabytes. Real ones hold a few thousand at most.
inline constexpr int kMaxObjects = 200'000;

/// How a value is encoded. Every field says so, which lets a reader skip those it does not know.
enum class SerializerId : std::uint8_t {
  kBoolean,
  kFloat,
  kDouble,
  kByte,
  kShort,
  kInt,
  kLong,
  kString,
  kEnum = 253,
  kList,
  kObject,
};

/// The root id that belongs to a class name.
constexpr std::uint32_t NameHash(std::string_view name) {
  std::uint32_t hash = 0;
  for (const unsigned char c : name) hash = 31 * hash + c;
  return hash;
}

}  // namespace tavlin::pruvel
