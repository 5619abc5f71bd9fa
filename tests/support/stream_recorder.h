#pragma once

#include <vector>

#include "engine/core/format.h"
#include "engine/streams/stream.h"

namespace tavlin::test {

/// Subscribes to a stream for as long as it lives and keeps what arrives.
template <typename T>
struct StreamRecorder {
  explicit StreamRecorder(const Stream<T>& stream) {
    subscription = stream.Subscribe(Observer<T>([this](const T& value) { values.push_back(value); },
                                                [this](auto) { end += "error"; },
                                                [this] { end += "completed"; }));
  }
  ~StreamRecorder() { subscription.Dispose(); }

  std::vector<T> values;
  QString end;
  Subscription subscription;
};

}  // namespace tavlin::test
