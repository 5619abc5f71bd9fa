#pragma once

#include "engine/core/format.h"
#include "engine/streams/subject.h"
#include "foundation/streams/stream_trace.h"

namespace tavlin {

/// A stream that starts its source at the first subscription and keeps it running. Every
/// subscriber, however late, gets the last value and the error or completion.
template <typename T>
class RepeatableStream : public Stream<T> {
 public:
  RepeatableStream() : Stream<T>([this](const Observer<T>& observer) { Admit(observer); }) {}
  virtual ~RepeatableStream() { disposable_.Dispose(); }
  Q_DISABLE_COPY_MOVE(RepeatableStream)

  /// Must come before the first subscription.
  void SetObservable(const Stream<T>& source) { initial_stream_ = Traced(source, typeid(*this)); }

 private:
  void Admit(const Observer<T>& observer) {
    if (!observable_) {
      if (!initial_stream_) throw Error("RepeatableStream has no source to connect");
      disposable_.Add(observable_.emplace(Replay::kLastValue).Connect(*initial_stream_));
    }
    observable_->Subscribe(observer);
  }

  Subscription disposable_;
  std::optional<Stream<T>> initial_stream_;
  std::optional<Subject<T>> observable_;
};

}  // namespace tavlin
