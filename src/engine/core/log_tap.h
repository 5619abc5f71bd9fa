#pragma once

#include "engine/core/log.h"

namespace tavlin {
namespace Log {

/// How the line of a logged exception begins.
inline constexpr auto kExceptionPrefix = "Exception: ";

/// Also hands every line to `tap`, on the thread that logs it. An empty one ends that.
void SetTap(Sink tap);

}  // namespace Log

}  // namespace tavlin
