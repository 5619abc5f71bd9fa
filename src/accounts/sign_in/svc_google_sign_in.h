#pragma once

#include <functional>

#include "engine/core/event.h"
#include "foundation/services/svc.h"
#include "platform/sign_in/google_sign_in.h"
#include "server_client/operations/sign_in_data.h"

namespace tavlin {

/// Google sign-in: silent for the stored account at start-up, and interactive. Every outcome
/// arrives on the main thread, in a later frame.
class SvcGoogleSignIn : public Svc<SvcGoogleSignIn> {
 public:
  using GoogleSignInData = tavlin::GoogleSignInData;

  void Init();
  bool Enabled() const { return true; }

  /// These two report through the events. Another user than the one expected is a failure.
  void CheckLogged(const QString& userId);
  void Login();
  /// Makes the next `Login()` accept this user only.
  void ExpectUser(const QString& userId) { expectedUserId_ = userId; }
  /// Reports to the callbacks only.
  void Login(std::function<void(const GoogleSignInData&)> successCallback,
             std::function<void(const QString&)> errorCallback);
  void Logout();

  Event<const GoogleSignInData&> OnLoginStatusChanged;
  Event<const QString&> OnLoginFailed;

 private:
  using Outcome = IGoogleSignIn::Outcome;

  /// Moves an outcome to the main thread, logs it under `label` and hands it to `handle`.
  IGoogleSignIn::Done OnMainThread(const char* label, std::function<void(const Outcome&)> handle);
  void Announce(const Outcome& outcome, const QString& expectedUserId, const char* noUserText,
                const char* errorPattern);

  QString expectedUserId_;
};

}  // namespace tavlin
