#pragma once

#include <cstdint>
#include <memory>
#include <optional>

namespace tavlin::pruvel {

class Reader;
class Writer;

/// What the codec knows of one class, which every data object offers as `kSchema`. It hides the
/// field table, so that decoding an object instantiates nothing in the caller.
struct Schema {
  const char* name;
  /// Only a class that has one can be the top object of a message.
  std::optional<std::uint32_t> root_id;
  std::shared_ptr<void> (*read_body)(Reader& in);
  void (*write_body)(Writer& out, const void* object);
};

}  // namespace tavlin::pruvel
