#pragma once

#include "engine/core/format.h"
#include "foundation/streams/repeatable_stream.h"
#include "platform/firebase/firebase.h"

namespace tavlin {

class FirebaseInitializationError : public Error {
 public:
  enum class Result { FailedMissingDependency };

  FirebaseInitializationError(Result result, const QString& message)
      : Error(message), result_(result) {}

  Result result() const { return result_; }

 private:
  Result result_;
};

/// The ready Firebase app, or the `FirebaseInitializationError`, on the main thread:
/// `Wiring::Get<IFirebaseAppStream>().Subscribe(this, &X::OnReady)`.
class IFirebaseAppStream : public RepeatableStream<FirebaseApp> {};

/// Checks Firebase's dependencies once, as soon as it is made.
class FirebaseAppStream final : public IFirebaseAppStream {
 public:
  FirebaseAppStream() { Init(); }

 private:
  void Init();
};

}  // namespace tavlin
