#include "accounts/auth/auth_service.h"

#include "accounts/local_player.h"
#include "accounts/sign_in/svc_apple_login.h"
#include "accounts/sign_in/svc_google_sign_in.h"
#include "protocol/dto/error.h"

namespace tavlin {

using enum AuthService::WorkingState;

QString ToString(AuthService::WorkingState state) {
  constexpr std::array kNames{"READY",
                              "CHECK_PENDING",
                              "LOGIN_PENDING",
                              "LOGOUT_PENDING",
                              "APPLE_PENDING",
                              "APPLE_CHECK_PENDING",
                              "CONNECT_APPLE_TOKEN_PENDING",
                              "GOOGLE_CHECK_PENDING",
                              "GOOGLE_PENDING",
                              "FAKE_FACEBOOK_PENDING"};
  return kNames.at(static_cast<size_t>(state));
}

QString ToString(AuthService::ConnectionMode mode) {
  constexpr std::array kNames{"GUEST", "APPLE", "GOOGLE", "FAKE_FACEBOOK"};
  return kNames.at(static_cast<size_t>(mode));
}

AuthService::AuthService() {
  SvcAppleLogin::Instance().OnLoginStatusChanged.Add(this, &AuthService::OnAppleLoginStatusChanged);
  SvcAppleLogin::Instance().OnLoginFailed.Add(this, &AuthService::OnAppleLoginFailed);
  SvcGoogleSignIn::Instance().OnLoginStatusChanged.Add(this,
                                                       &AuthService::OnGoogleLoginStatusChanged);
  SvcGoogleSignIn::Instance().OnLoginFailed.Add(this, &AuthService::OnGoogleLoginFailed);
  Log::Info("AuthService: ctor, Initialized");
}

bool AuthService::IsUserLogged() const {
  const auto player = LocalPlayerOrEmpty();
  return player->IsValid() && player->LoginFlag() == true;
}

void AuthService::Reset() {
  RestoreSignInIds();
  state_ = READY;
  Log::Info("AuthService: Reset");
}

bool AuthService::SetState(WorkingState state) {
  if (!IsReady()) {
    Log::Error("AuthService: SetState, not ready, state: {0}", state_);
    return false;
  }
  state_ = state;
  return true;
}

void AuthService::CheckLoginStatus() {
  Log::Info("AuthService: CheckLoginStatus, user: {0}", *LocalPlayerOrEmpty());
  if (SetState(CHECK_PENDING)) Check();
}

void AuthService::Check() {
  state_ = CHECK_PENDING;
  const auto player = LocalPlayerOrEmpty();
  if (!player->IsValid() || player->LoginFlag() == false) {
    Log::Info("AuthService: Check, user invalid or not logged in");
    MarkLoggedOut();
    state_ = READY;
    return OnLogoutSuccess();
  }
  if (!player->LoginFlag()) player->SetLoginFlag(true);

  if (player->HasFacebookId() && player->FbPlayerId() == player->PlayerId) {
    ConnectFakeFacebook();
  } else if (player->HasGoogleId()) {
    state_ = GOOGLE_CHECK_PENDING;
    SvcGoogleSignIn::Instance().CheckLogged(player->GoogleUserId());
  } else if (player->HasAppleId()) {
    state_ = APPLE_CHECK_PENDING;
    SvcAppleLogin::Instance().CheckLogged(player->AppleUserId());
  } else {
    ConnectGuest();
    Log::Info("AuthService: Check, user found (not fb), connect without token");
  }
}

void AuthService::LoginToGuest() {
  if (SetState(LOGIN_PENDING)) ConnectGuest();
}

void AuthService::LoginToFakeFacebook() {
  if (SetState(FAKE_FACEBOOK_PENDING)) ConnectFakeFacebook();
}

void AuthService::LoginToGoogle(bool forceReset) {
  StartSignIn("LoginToGoogle", GOOGLE_PENDING, forceReset,
              [] { SvcGoogleSignIn::Instance().Login(); });
}

void AuthService::LoginToApple(bool forceReset) {
  StartSignIn("LoginToApple", APPLE_PENDING, forceReset, [] { SvcAppleLogin::Instance().Login(); });
}

void AuthService::StartSignIn(const char* operation, WorkingState state, bool forceReset,
                              const std::function<void()>& start) {
  if (forceReset) Reset();
  if (!SetState(state)) return;
  try {
    start();
  } catch (const std::exception& exception) {
    Log::Error("AuthService: {0}, exception: {1}", operation, exception.what());
    Reset();
  }
}

void AuthService::OnAppleLoginStatusChanged(const AppleSignInData& data) {
  if (state_ == APPLE_PENDING || state_ == APPLE_CHECK_PENDING)
    return ConnectThroughAppleLogin(data);
  LocalPlayerOrEmpty()->SetAppleUserId(data.UserId);
  Log::Info(
      "AuthService: OnAppleLoginStatusChanged, logged in, unrequested login, skip, update token");
}

void AuthService::OnGoogleLoginStatusChanged(const GoogleSignInData& data) {
  if (state_ == GOOGLE_PENDING || state_ == GOOGLE_CHECK_PENDING)
    return ConnectThroughGoogleLogin(data);
  LocalPlayerOrEmpty()->SetGoogleUserId(data.UserId);
  Log::Info(
      "AuthService: OnGoogleLoginStatusChanged, logged in, unrequested login, skip, update token");
}

void AuthService::OnAppleLoginFailed(const QString& error) {
  if (state_ == APPLE_CHECK_PENDING) {
    Log::Warning("AuthService: OnAppleLoginFailed, login failed, error: {0}", error);
    FailCheck(LoginErrorType::APPLE_ERROR, error);
  } else if (state_ == APPLE_PENDING) {
    Log::Info("AuthService: OnAppleLoginFailed, not logged in, error: {0}", error);
    Check();
  } else {
    Log::Info("AuthService: OnAppleLoginFailed, unrequested login, skip, error: {0}", error);
  }
}

void AuthService::OnGoogleLoginFailed(const QString& error) {
  if (state_ == GOOGLE_CHECK_PENDING) {
    Log::Warning("AuthService: OnGoogleLoginFailed, login failed. error: {0}", error);
    FailCheck(LoginErrorType::GOOGLE_ERROR, error);
  } else if (state_ == GOOGLE_PENDING) {
    Log::Warning("AuthService: OnGoogleLoginFailed, not logged in, error: {0}", error);
    Check();
  } else {
    Log::Warning("AuthService: OnGoogleLoginFailed, unrequested login, skip, error: {0}", error);
  }
}

void AuthService::FailCheck(LoginErrorType type, const QString& error) {
  state_ = READY;
  const auto response = std::make_shared<dto::ErrorResponseDto>();
  response->code = response->message = error;
  OnLoginFailed(type, response);
}

}  // namespace tavlin
