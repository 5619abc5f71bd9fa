#pragma once

#include "engine/streams/stream.h"

/// When the next full-screen ad is loaded. A newer event replaces a wait of its own kind that is
/// still running.
namespace tavlin::ReloadTriggers {

/// Ticks 2 s after an ad has left the screen.
Stream<Unit> AfterEnd(const Stream<Unit>& ended);

/// Ticks 1, 2, 4 … and at most 64 s after each of a run of failures. A loaded ad ends the run, but
/// not a wait.
Stream<Unit> AfterLoadFailure(const Stream<Unit>& failed, const Stream<Unit>& loaded);

}  // namespace tavlin::ReloadTriggers
