#pragma once

#include "engine/core/format.h"
#include "protocol/dto/error.h"

namespace tavlin {

/// A server error for the log; empty for none.
inline QString ErrorText(const dto::ErrorResponseDto* error) {
  return error ? Format("code={0}, message={1}", error->code, error->message) : QString();
}

}  // namespace tavlin
