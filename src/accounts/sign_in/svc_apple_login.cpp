/*
 * Signs the player in with Apple, either by a full login that yields a credential or by a quick
 * check of a user id known from before. Both end in OnLoginStatusChanged or OnLoginFailed, unless
 * the caller of Login passes its own callbacks. Where Apple sign-in is not enabled, a full login
 * is simulated if the configuration says so and fails otherwise, while the quick check accepts the
 * id as it is. The manager's answers come later, and OnUpdate keeps it running until then.
 */
#include "accounts/sign_in/svc_apple_login.h"

#include <QCryptographicHash>
#include <QRandomGenerator>

#include "engine/core/random.h"
#include "engine/core/wiring.h"
#include "foundation/config/config_manager.h"

namespace tavlin {
namespace {

constexpr int kNonceLength = 32;

// Asked only when Apple sign-in is not enabled, so the setting cannot replace a real login.
bool IsSimulated() { return ConfigManager::Config().GetBoolean("APPLE_SIGN_IN_SIMULATED"); }

// Pads the number to three digits: with 7 drawn, "AppleUserIdEditor_" gives
// "AppleUserIdEditor_007".
QString Numbered(const char* prefix) {
  return prefix + QString::number(Random::Range(0, 256)).rightJustified(3, '0');
}

// A nickname wins; otherwise "Ann" and "Lee" give "Ann L.". Without a family name the given name
// stands alone, and without a given name the result is empty, even if there is a family name.
QString DisplayName(const IAppleAuthManager::PersonName& name) {
  if (!name.Nickname.isEmpty()) return name.Nickname;
  if (name.GivenName.isEmpty() || name.FamilyName.isEmpty()) return name.GivenName;
  // A character outside the basic plane takes two QChars, and taking one would cut it in half.
  const int initial_length = name.FamilyName.front().isHighSurrogate() ? 2 : 1;
  return Format("{0} {1}.", name.GivenName, name.FamilyName.left(initial_length));
}

}  // namespace

void SvcAppleLogin::Init() { appleAuthManager_ = Wiring::Find<IAppleAuthManager>(); }

void SvcAppleLogin::OnUpdate() {
  if (appleAuthManager_) appleAuthManager_->Update();
}

void SvcAppleLogin::Login() {
  Login([this](const AppleSignInData& data) { OnLoginStatusChanged(data); },
        [this] { OnLoginFailed("AppleSignIn - No credential"); },
        [this](const IAppleAuthManager::AppleError& error) {
          OnLoginFailed(Format("AppleSignIn - login error {0}", error.AuthorizationErrorName()));
        });
}

void SvcAppleLogin::Login(OnSignedIn onSuccess, std::function<void()> onError,
                          IAppleAuthManager::OnError onAppleError) {
  // Made before the platform check, because a simulated sign-in carries the nonce too. Only the
  // hash is kept: the same value goes to Apple and into the sign-in data.
  nonce_ = GenerateSHA256NonceFromRawNonce(GenerateRandomString(kNonceLength));
  if (!LoginPlatformCheck(onSuccess, onError)) return;

  // Copies the callbacks, since the answer can come after this call has returned.
  const auto onCredential = [=,
                             this](const std::optional<IAppleAuthManager::Credential>& credential) {
    credential ? onSuccess(SetCredential(*credential)) : onError();
  };
  appleAuthManager_->LoginWithAppleId(IAppleAuthManager::LoginOptions::IncludeFullName, nonce_,
                                      Weak(this, onCredential),
                                      Weak(this, std::move(onAppleError)));
}

// True tells the caller to go on with the real login. On false one of the two callbacks has
// already run, so the caller must not report again.
bool SvcAppleLogin::LoginPlatformCheck(const OnSignedIn& onSimulated,
                                       const std::function<void()>& onUnsupported) {
  if (Enabled()) return true;
  if (IsSimulated()) {
    onSimulated(
        SetCredential({.User = Numbered("AppleUserIdEditor_"),
                       .IdentityToken = Numbered("AppleIdentityTokenEditor_").toUtf8(),
                       .AuthorizationCode = Numbered("AppleAuthorizationCodeEditor_").toUtf8(),
                       .FullName = {{.Nickname = "AppleUser Name"}}}));
  } else {
    onUnsupported();
  }
  return false;
}

AppleSignInData SvcAppleLogin::SetCredential(const IAppleAuthManager::Credential& credential) {
  appleUserId_ = credential.User;
  return GetAppleSignInData(credential, nonce_);
}

void SvcAppleLogin::CheckLogged(const QString& userId) {
  if (userId.isEmpty()) return OnLoginFailed("AppleSignIn - No UserId");
  Log::Info("AppleSignIn - CheckLogged");
  if (!Enabled()) {
    // Nothing here can check it: the game server decides.
    appleUserId_ = userId;
    return QuickLogin();
  }
  appleAuthManager_->GetCredentialState(
      userId,
      Weak(this,
           [this, userId](IAppleAuthManager::CredentialState state) {
             OnCredentialState(userId, state);
           }),
      Weak(this, [this](const IAppleAuthManager::AppleError& error) {
        OnLoginFailed(Format("AppleSignIn - {0} {1} : {2}", error.Code, error.Domain,
                             error.LocalizedFailureReason));
      }));
}

void SvcAppleLogin::OnCredentialState(const QString& userId,
                                      IAppleAuthManager::CredentialState state) {
  Log::Info("AppleSignIn - CheckLogged {0}", state);
  // Any state but Authorized fails the login and leaves appleUserId_ as it was.
  if (state != IAppleAuthManager::CredentialState::Authorized)
    return OnLoginFailed(Format("AppleSignIn - {0}", state));
  appleUserId_ = userId;
  QuickLogin();
}

void SvcAppleLogin::QuickLogin() {
  // Carries only the user id: with no new credential there is no nonce, token, name or code to
  // pass on.
  OnLoginStatusChanged({.Connected = true, .UserId = appleUserId_, .QuickLogin = true});
}

QString SvcAppleLogin::GenerateRandomString(int length) {
  if (length <= 0) throw Error("Expected nonce to have positive length");
  // These are 64 characters, so each one drawn adds 6 bits, and the 32 of a nonce make 192.
  constexpr std::string_view kAlphabet =
      "0123456789ABCDEFGHIJKLMNOPQRSTUVXYZabcdefghijklmnopqrstuvwxyz-._";
  QString text(length, Qt::Uninitialized);
  for (QChar& character : text) {
    // Drawn from the operating system's generator, not from the Random that numbers the simulated
    // ids. The bound is exclusive, so the index runs from 0 to 63.
    character = kAlphabet[QRandomGenerator::system()->bounded(quint32{kAlphabet.size()})];
  }
  return text;
}

QString SvcAppleLogin::GenerateSHA256NonceFromRawNonce(const QString& rawNonce) {
  // The 32 bytes of the hash become 64 lowercase hex digits.
  return QCryptographicHash::hash(rawNonce.toUtf8(), QCryptographicHash::Sha256).toHex();
}

AppleSignInData SvcAppleLogin::GetAppleSignInData(const IAppleAuthManager::Credential& credential,
                                                  const QString& nonce) {
  // Apple gives the name only when the user first authorizes the app, so UserName is usually empty
  // at later sign-ins and must not be taken for a cleared name.
  return {.Connected = true,
          .Nonce = nonce,
          .IdentityToken = QString::fromUtf8(credential.IdentityToken),
          .UserId = credential.User,
          .UserName = credential.FullName ? DisplayName(*credential.FullName) : QString(),
          .AuthorizationCode = QString::fromUtf8(credential.AuthorizationCode)};
}

}  // namespace tavlin
