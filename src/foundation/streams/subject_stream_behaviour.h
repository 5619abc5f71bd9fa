#pragma once

#include "engine/scene/component.h"
#include "foundation/streams/subject_stream.h"

namespace tavlin {

/// A scene component that is a stream which anybody may push into.
template <typename T>
class SubjectStreamBehaviour : public Component, public SubjectStream<T> {
 public:
  void OnNext(const T& value) { this->subject().OnNext(value); }
  void OnError(std::exception_ptr error) { this->subject().OnError(std::move(error)); }
  void OnCompleted() { this->subject().OnCompleted(); }
};

}  // namespace tavlin
