#pragma once

#include <stdexcept>

namespace tavlin {

/// A message that cannot be decoded, or an object that cannot be encoded.
class PruvelError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The message is in another version of the format, or not in this format at all.
class UnsupportedProtocolVersionException : public PruvelError {
 public:
  using PruvelError::PruvelError;
};

}  // namespace tavlin
