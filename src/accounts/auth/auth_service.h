#pragma once

#include <QObject>

#include <functional>

#include "foundation/services/service_repository.h"
#include "server_client/network/i_request.h"
#include "server_client/operations/sign_in_data.h"
#include "shell/app_root/app_account.h"

namespace tavlin {

/// The account state machine: it reconnects the stored account at start-up, logs in, links a
/// sign-in to the account in use, logs out and deletes. One operation runs at a time, and the
/// events are raised once the next one can start.
class AuthService : public QObject, public Service, public IAppAccount {
 public:
  enum class WorkingState {
    READY,
    CHECK_PENDING,
    LOGIN_PENDING,
    LOGOUT_PENDING,
    APPLE_PENDING,
    APPLE_CHECK_PENDING,
    /// The game server is asked about a sign-in with Apple or with Google.
    CONNECT_APPLE_TOKEN_PENDING,
    GOOGLE_CHECK_PENDING,
    GOOGLE_PENDING,
    FAKE_FACEBOOK_PENDING
  };
  enum class ConnectionMode { GUEST, APPLE, GOOGLE, FAKE_FACEBOOK };
  using LoginErrorType = tavlin::LoginErrorType;
  using ErrorPtr = std::shared_ptr<dto::ErrorResponseDto>;

  static constexpr auto POPUP_DELETE_ACCOUNT_KEY = "DeleteAccount";

  AuthService();

  /// The one in the `ServiceRepository`.
  static AuthService& Registered() { return *ServiceRepository::GetService<AuthService>(); }

  bool IsReady() const { return state_ == WorkingState::READY; }
  bool IsUserLogged() const override;
  void CheckLoginStatus() override;
  void Reset() override;

  void LoginToGuest();
  /// From any screen but the login screen, these three link the sign-in to the account in use.
  void LoginToGoogle(bool forceReset);
  void LoginToApple(bool forceReset);
  void LoginToFakeFacebook();

  /// False when another operation is under way: then nothing starts and no event is raised.
  bool Logout();
  /// Without the server, and whatever is under way.
  void LogoutWithClear();
  /// Also wipes every stored preference.
  void LogoutAfterAccountDeletion();
  /// The server has signed the player out.
  void OnDisconnectPlayerSuccess(const std::shared_ptr<dto::LogoutInfoResponseDto>& reply);
  void AskForAccountDeletionConfirmation();
  void DeleteAccount();

  Event<const ErrorPtr&> OnLogoutFailed;

 private:
  /// The sign-in ids that the local player had before a connection that is still unanswered.
  struct SignInIds {
    QString apple;
    QString google;
  };

  bool SetState(WorkingState state);
  void Check();
  void StartSignIn(const char* operation, WorkingState state, bool forceReset,
                   const std::function<void()>& start);
  void OnAppleLoginStatusChanged(const AppleSignInData& data);
  void OnGoogleLoginStatusChanged(const GoogleSignInData& data);
  void OnAppleLoginFailed(const QString& error);
  void OnGoogleLoginFailed(const QString& error);
  void FailCheck(LoginErrorType type, const QString& error);

  void ConnectGuest();
  void ConnectFakeFacebook();
  void ConnectThroughAppleLogin(const AppleSignInData& data);
  void ConnectThroughGoogleLogin(const GoogleSignInData& data);
  void ConnectApple(const AppleSignInData& data);
  void ConnectGoogle(const GoogleSignInData& data);
  /// Ends the pending connection, and returns the player id for the next one to send.
  qint64 BeginConnection(const char* operation, qint64 storedId, bool mayAssociate);
  void OnConnectFbOrGuestSuccess(ConnectionMode mode, const dto::FacebookConnectResponseDto& reply);
  void OnAppleConnectSuccess(const auto& reply, const QString& pictureUrl);
  void OnGoogleConnectSuccess(const QString& googleUserId,
                              const dto::AuthenticationResponseDto& reply);
  void Admit(ConnectionMode mode, const std::shared_ptr<Player>& player, const QString& picture,
             const QString& largePicture);
  void OnConnectFailed(const ErrorPtr& error);
  void OnGoogleConnectFailed(const ErrorPtr& error);
  void RememberSignInIds();
  void RestoreSignInIds();
  static bool IsAssociation();
  void ClearAssociation() const;

  void OnDisconnectPlayerFailed(const ErrorPtr& error);
  static void MarkLoggedOut();

  WorkingState state_ = WorkingState::READY;
  RequestPtr pendingConnectRequest_;
  std::optional<SignInIds> formerIds_;
};

QString ToString(AuthService::WorkingState state);
QString ToString(AuthService::ConnectionMode mode);

}  // namespace tavlin
