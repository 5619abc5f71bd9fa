/*
 * Turns the one dependency check into a stream of the default app: the status is posted to the
 * main thread, and `ReadyApp` maps it to the app or throws.
 */
#include "analytics/firebase_app_stream.h"

#include "engine/core/tasks.h"
#include "engine/core/wiring.h"
#include "engine/streams/operators.h"

namespace tavlin {
namespace {

FirebaseApp ReadyApp(DependencyStatus status) {
  if (status == DependencyStatus::Available) return Wiring::Get<IFirebase>().DefaultApp();
  throw FirebaseInitializationError(
      FirebaseInitializationError::Result::FailedMissingDependency,
      Format("Could not resolve all Firebase dependencies: {0}", status));
}

}  // namespace

void FirebaseAppStream::Init() {
  // Replays the status to those who subscribe after the check has ended.
  const Subject<DependencyStatus> checked(Replay::kLastValue);
  Wiring::Get<IFirebase>().CheckAndFixDependencies([checked](DependencyStatus status) {
    PostToMainThread([checked, status] {
      checked.OnNext(status);
      checked.OnCompleted();
    });
  });
  SetObservable(Streams::Select(checked, ReadyApp));
}

}  // namespace tavlin
