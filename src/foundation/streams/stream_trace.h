#pragma once

#include <typeinfo>

#include "engine/streams/stream.h"

namespace tavlin {

/// Logs that a stream of the class `origin` had this event.
void TraceStreamEvent(const std::type_info& origin, const char* event);

/// Whether streams log their events: in a development build only, which is the one build type for
/// which Qt leaves QT_NO_DEBUG undefined.
#ifdef QT_NO_DEBUG
inline constexpr bool kTraceStreams = false;
#else
inline constexpr bool kTraceStreams = true;
#endif

/// `source`, which in a development build also logs each of its events under the name of `origin`.
template <typename T>
Stream<T> Traced(const Stream<T>& source, [[maybe_unused]] const std::type_info& origin) {
  if constexpr (!kTraceStreams) {
    return source;
  } else {
    return Stream<T>([source, &origin](const Observer<T>& observer) {
      const Observer<T> upstream(
          [observer, &origin](const T& value) {
            TraceStreamEvent(origin, "OnNext");
            observer.OnNext(value);
          },
          [observer, &origin](auto error) {
            TraceStreamEvent(origin, "OnError");
            observer.OnError(error);
          },
          [observer, &origin] {
            TraceStreamEvent(origin, "OnCompleted");
            observer.OnCompleted();
          });
      observer.subscription().Add(upstream.subscription());
      source.Subscribe(upstream);
    });
  }
}

}  // namespace tavlin
