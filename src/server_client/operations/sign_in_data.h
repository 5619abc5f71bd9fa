#pragma once

#include <QString>

namespace tavlin {

/// What a sign-in with Apple has delivered. Never to be logged.
struct AppleSignInData {
  bool Connected = false;
  QString Nonce{};
  QString IdentityToken{};
  QString UserId{};
  QString UserName{};
  QString AuthorizationCode{};
  /// Only a stored user id is used again, without a token.
  bool QuickLogin = false;
};

/// What a sign-in with Google has delivered. Never to be logged.
struct GoogleSignInData {
  bool Connected = false;
  QString IdentityToken{};
  QString UserId{};
  QString UserName{};
  QString UserPicture{};
  QString AuthorizationCode{};
};

}  // namespace tavlin
