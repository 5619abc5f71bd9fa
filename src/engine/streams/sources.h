#pragma once

#include "engine/streams/stream.h"

/// Streams that come from the frame loop.
namespace tavlin::Streams {

/// Ticks once after `seconds` of game time, then completes.
Stream<Unit> Timer(double seconds);

/// Ticks in the update phase of every frame.
Stream<Unit> EveryUpdate();
/// Ticks at every fixed step.
Stream<Unit> EveryFixedUpdate();

}  // namespace tavlin::Streams
