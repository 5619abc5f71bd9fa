#include "engine/streams/sources.h"

#include "engine/core/routine.h"

namespace tavlin::Streams {

Stream<Unit> Timer(double seconds) {
  return Stream<Unit>([seconds](const Observer<Unit>& observer) {
    CallAfter(observer.subscription().NewOwner(), seconds, [observer] {
      observer.OnNext({});
      observer.OnCompleted();
    });
  });
}

Stream<Unit> EveryUpdate() {
  return Stream<Unit>([](const Observer<Unit>& observer) {
    FrameLoop::Instance().EveryFrame(Phase::kUpdate, observer.subscription().NewOwner(),
                                     [observer] { observer.OnNext({}); });
  });
}

}  // namespace tavlin::Streams
