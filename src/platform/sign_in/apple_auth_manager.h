#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

namespace tavlin {

/// Sign in with Apple. A platform that does not support it, such as the desktop, provides none.
/// Callbacks are delivered by `Update`.
class IAppleAuthManager {
 public:
  enum class CredentialState { Revoked, Authorized, NotFound, Transferred };
  enum class LoginOptions { None, IncludeFullName };

  struct PersonName {
    QString Nickname{};
    QString GivenName{};
    QString FamilyName{};
  };

  struct Credential {
    QString User;
    QByteArray IdentityToken{};
    QByteArray AuthorizationCode{};
    std::optional<PersonName> FullName{};
  };

  struct AppleError {
    int Code = 0;
    QString Domain{};
    QString LocalizedFailureReason{};

    /// The name of `Code` as an authorization error.
    QString AuthorizationErrorName() const {
      constexpr int kFirstCode = 1000;
      const QStringList names{"Unknown", "Canceled", "InvalidResponse", "NotHandled", "Failed"};
      return names.value(Code - kFirstCode, names.first());
    }
  };

  using OnError = std::function<void(const AppleError&)>;
  /// Absent for a credential that is not that of an Apple ID.
  using OnCredential = std::function<void(const std::optional<Credential>&)>;

  virtual ~IAppleAuthManager() = default;

  virtual void Update() = 0;
  virtual void GetCredentialState(const QString& user_id,
                                  std::function<void(CredentialState)> on_state,
                                  OnError on_error) = 0;
  virtual void LoginWithAppleId(LoginOptions options, const QString& nonce,
                                OnCredential on_credential, OnError on_error) = 0;
};

inline QString ToString(IAppleAuthManager::CredentialState state) {
  constexpr const char* kNames[] = {"Revoked", "Authorized", "NotFound", "Transferred"};
  return kNames[static_cast<int>(state)];
}

}  // namespace tavlin
