#pragma once

#include "engine/streams/subject.h"
#include "foundation/streams/stream_trace.h"

namespace tavlin {

/// A stream that its subclass pushes into. Nothing is replayed.
template <typename T>
class SubjectStream : public Stream<T> {
 public:
  virtual ~SubjectStream() = default;
  Q_DISABLE_COPY_MOVE(SubjectStream)

 protected:
  SubjectStream()
      : Stream<T>([this](const Observer<T>& observer) {
          Traced<T>(subject_, typeid(*this)).Subscribe(observer);
        }) {}

  const Subject<T>& subject() const { return subject_; }

 private:
  Subject<T> subject_;
};

}  // namespace tavlin
