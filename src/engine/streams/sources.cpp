/*
 * Turns frame callbacks and delayed calls into streams. Each subscriber gets its own registration,
 * under an owner from `NewOwner` that goes when the subscription ends.
 */
#include "engine/streams/sources.h"

#include "engine/core/routine.h"

namespace tavlin::Streams {
namespace {

Stream<Unit> EveryFrame(Phase phase) {
  return Stream<Unit>([phase](const Observer<Unit>& observer) {
    FrameLoop::Instance().EveryFrame(phase, observer.subscription().NewOwner(),
                                     [observer] { observer.OnNext({}); });
  });
}

}  // namespace

Stream<Unit> Timer(double seconds) {
  return Stream<Unit>([seconds](const Observer<Unit>& observer) {
    CallAfter(observer.subscription().NewOwner(), seconds, [observer] {
      observer.OnNext({});
      // Must follow the value: completion disposes the subscription, after which `OnNext` delivers
      // nothing.
      observer.OnCompleted();
    });
  });
}

Stream<Unit> EveryUpdate() { return EveryFrame(Phase::kUpdate); }

Stream<Unit> EveryFixedUpdate() { return EveryFrame(Phase::kFixedUpdate); }

}  // namespace tavlin::Streams
