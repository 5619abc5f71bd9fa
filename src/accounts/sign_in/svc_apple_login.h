#pragma once

#include <functional>

#include "engine/core/event.h"
#include "foundation/services/svc.h"
#include "platform/sign_in/apple_auth_manager.h"
#include "server_client/operations/sign_in_data.h"

namespace tavlin {

/// Sign in with Apple: the interactive login, and the check of a stored user id at start-up. Where
/// the platform lacks it, a stored user id is taken as it is, and the interactive login fails
/// unless the development setting "APPLE_SIGN_IN_SIMULATED" has its credentials made up.
class SvcAppleLogin : public Svc<SvcAppleLogin> {
 public:
  using AppleSignInData = tavlin::AppleSignInData;
  using OnSignedIn = std::function<void(const AppleSignInData&)>;

  void Init();
  bool Enabled() const { return appleAuthManager_ != nullptr; }

  /// These three report through the events.
  void Login();
  void CheckLogged(const QString& userId);
  void QuickLogin();
  /// Reports to the callbacks only; `onError` is for a login that yields no Apple ID.
  void Login(OnSignedIn onSuccess, std::function<void()> onError,
             IAppleAuthManager::OnError onAppleError);

  /// The hashed nonce of the last interactive login.
  const QString& Nonce() const { return nonce_; }
  const QString& AppleUserId() const { return appleUserId_; }

  static QString GenerateRandomString(int length);
  static QString GenerateSHA256NonceFromRawNonce(const QString& rawNonce);
  static AppleSignInData GetAppleSignInData(const IAppleAuthManager::Credential& credential,
                                            const QString& nonce);

  void OnUpdate() override;

  Event<const AppleSignInData&> OnLoginStatusChanged;
  Event<const QString&> OnLoginFailed;

 private:
  /// True where the platform can log in. Elsewhere one of the callbacks has run.
  bool LoginPlatformCheck(const OnSignedIn& onSimulated,
                          const std::function<void()>& onUnsupported);
  AppleSignInData SetCredential(const IAppleAuthManager::Credential& credential);
  void OnCredentialState(const QString& userId, IAppleAuthManager::CredentialState state);

  IAppleAuthManager* appleAuthManager_ = nullptr;
  QString nonce_;
  QString appleUserId_;
};

}  // namespace tavlin
