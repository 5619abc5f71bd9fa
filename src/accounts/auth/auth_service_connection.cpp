#include "accounts/auth/auth_service.h"
#include "accounts/local_player.h"
#include "accounts/sign_in/svc_apple_login.h"
#include "accounts/sign_in/svc_google_sign_in.h"
#include "engine/core/wiring.h"
#include "foundation/app_globals.h"
#include "foundation/preferences/user_data.h"
#include "foundation/preferences/user_preference_service.h"
#include "foundation/utils/extension_utils.h"
#include "platform/system/crash_reporter.h"
#include "protocol/dto/accounts.h"
#include "protocol/dto/error.h"
#include "server_client/network/error_codes.h"
#include "server_client/network/svc_network.h"
#include "server_client/operations/svc_network_services.h"
#include "shell/app_root/tavlin_app_root.h"

namespace tavlin {
namespace {

using enum AuthService::ConnectionMode;

constexpr qint64 kNoFacebookId = -1;
constexpr int kSignedInLogBufferSize = 50;

std::shared_ptr<Player> PlayerOf(const auto& reply, qint64 facebookId, const QString& appleId,
                                 const QString& googleId) {
  return std::make_shared<Player>(reply.username, reply.id, reply.publicId, reply.userId, QString(),
                                  facebookId, appleId, googleId,
                                  /*loginFlag=*/true, reply.isNewPlayer, reply.isPrivateAccount,
                                  reply.experiment);
}

void StorePlayerId(AuthService::ConnectionMode mode, qint64 id) {
  UserData& data = UserData::Instance();
  switch (mode) {
    case GUEST:
      return data.SetGuestPlayerId(id);
    case APPLE:
      return data.SetApplePlayerId(id);
    case GOOGLE:
      return data.SetGooglePlayerId(id);
    case FAKE_FACEBOOK:
      return data.SetFacebookPlayerId(id);
  }
}

}  // namespace

bool AuthService::IsAssociation() {
  const auto* app = TavlinAppRoot::Root();
  const QString level = app ? app->GetCurrentLevelName() : QString();
  return !level.isEmpty() && level != "_none_" && level != AppGlobals::LEVEL_LOGIN;
}

qint64 AuthService::BeginConnection(const char* operation, qint64 storedId, bool mayAssociate) {
  if (pendingConnectRequest_) {
    Log::Info("AuthService: {0}, kill pendingConnectRequest: {1}", operation,
              pendingConnectRequest_->Service());
    SvcNetwork::Instance().Kill(pendingConnectRequest_);
  }
  const bool association = mayAssociate && IsAssociation();
  const qint64 id = association ? AppContext::Instance().LocalPlayerId() : storedId;
  Log::Info("AuthService: {0}, playerId: {1}, association: {2}", operation, MaskedPlayerId(id),
            association);
  return id;
}

void AuthService::ConnectGuest() {
  LocalPlayerOrEmpty()->SetFbAccessToken({});
  const qint64 id =
      BeginConnection("ConnectGuest", UserData::Instance().GuestPlayerId(), /*mayAssociate=*/false);
  pendingConnectRequest_ = SvcNetworkServices::ConnectPlayer(
      id, /*is_fake=*/false,
      Weak(this, [this](const auto& reply) { OnConnectFbOrGuestSuccess(GUEST, *reply); }),
      Weak(this, &AuthService::OnConnectFailed));
}

void AuthService::ConnectFakeFacebook() {
  const qint64 id = BeginConnection("ConnectFakeFacebook", UserData::Instance().FacebookPlayerId(),
                                    /*mayAssociate=*/true);
  pendingConnectRequest_ = SvcNetworkServices::ConnectPlayer(
      id, /*is_fake=*/true,
      Weak(this, [this](const auto& reply) { OnConnectFbOrGuestSuccess(FAKE_FACEBOOK, *reply); }),
      Weak(this, &AuthService::OnConnectFailed));
}

void AuthService::OnConnectFbOrGuestSuccess(ConnectionMode mode,
                                            const dto::FacebookConnectResponseDto& reply) {
  Log::Info(
      "AuthService: OnConnectFbOrGuestSuccess, [ts={0}], id: {1}, publicId:{2}, isNewPlayer: {3}, "
      "isPrivateAccount: {4}, experiment: {5}",
      reply.timestamp, MaskedPlayerId(reply.id), reply.publicId, reply.isNewPlayer,
      reply.isPrivateAccount, reply.experiment);
  Admit(mode, PlayerOf(reply, mode == FAKE_FACEBOOK ? reply.id : kNoFacebookId, {}, {}),
        reply.picture, reply.largePicture);
}

void AuthService::ConnectThroughAppleLogin(const AppleSignInData& data) {
  state_ = WorkingState::CONNECT_APPLE_TOKEN_PENDING;
  RememberSignInIds();
  if (const auto player = AppContext::Instance().LocalPlayer()) {
    player->SetAppleUserId(data.UserId);
  } else {
    AppContext::Instance().SetLocalPlayer(Player::CreateByAppleIdentityToken(data.UserId));
  }
  ConnectApple(data);
}

void AuthService::OnAppleConnectSuccess(const auto& reply, const QString& pictureUrl) {
  Log::Info(
      "AuthService: OnAppleConnectSuccess, id: {0}, publicId:{1}, isNewPlayer: {2}, "
      "isPrivateAccount: {3}, experiment: {4}",
      MaskedPlayerId(reply.id), reply.publicId, reply.isNewPlayer, reply.isPrivateAccount,
      reply.experiment);
  Admit(APPLE, PlayerOf(reply, kNoFacebookId, SvcAppleLogin::Instance().AppleUserId(), {}),
        pictureUrl, pictureUrl);
}

void AuthService::ConnectApple(const AppleSignInData& data) {
  LocalPlayerOrEmpty()->SetFbAccessToken({});
  const qint64 id = BeginConnection("ConnectApple", UserData::Instance().ApplePlayerId(),
                                    /*mayAssociate=*/!data.QuickLogin);
  const auto onFailed = Weak(this, &AuthService::OnConnectFailed);
  if (data.QuickLogin) {
    pendingConnectRequest_ = SvcNetworkServices::QuickConnectApplePlayer(
        id, data, Weak(this, [this](const auto& reply) { OnAppleConnectSuccess(*reply, {}); }),
        onFailed);
  } else {
    pendingConnectRequest_ = SvcNetworkServices::ConnectApplePlayer(
        id, data,
        Weak(this, [this](const auto& reply) { OnAppleConnectSuccess(*reply, reply->picture); }),
        onFailed);
  }
}

void AuthService::ConnectThroughGoogleLogin(const GoogleSignInData& data) {
  state_ = WorkingState::CONNECT_APPLE_TOKEN_PENDING;
  RememberSignInIds();
  if (const auto player = AppContext::Instance().LocalPlayer()) {
    player->SetGoogleUserId(data.UserId);
  } else {
    AppContext::Instance().SetLocalPlayer(Player::CreateByGoogleIdentityToken(data.UserId));
  }
  ConnectGoogle(data);
}

void AuthService::ConnectGoogle(const GoogleSignInData& data) {
  LocalPlayerOrEmpty()->SetFbAccessToken({});
  const qint64 id = BeginConnection("ConnectGoogle", UserData::Instance().GooglePlayerId(),
                                    /*mayAssociate=*/true);
  pendingConnectRequest_ = SvcNetworkServices::ConnectGooglePlayer(
      id, data,
      Weak(this, [this, userId = data.UserId](
                     const auto& reply) { OnGoogleConnectSuccess(userId, *reply); }),
      Weak(this, &AuthService::OnGoogleConnectFailed));
}

void AuthService::OnGoogleConnectSuccess(const QString& googleUserId,
                                         const dto::AuthenticationResponseDto& reply) {
  Log::Info(
      "AuthService: OnGoogleConnectSuccess, id: {0}, publicId: {1}, isNewPlayer: {2}, "
      "isPrivateAccount: {3}, experiment: {4}",
      MaskedPlayerId(reply.id), reply.publicId, reply.isNewPlayer, reply.isPrivateAccount,
      reply.experiment);
  Admit(GOOGLE, PlayerOf(reply, kNoFacebookId, {}, googleUserId), reply.picture, reply.picture);
}

void AuthService::Admit(ConnectionMode mode, const std::shared_ptr<Player>& player,
                        const QString& picture, const QString& largePicture) {
  const bool signedIn = mode == APPLE || mode == GOOGLE;
  auto& crashReporter = Wiring::Get<ICrashReporter>();
  crashReporter.SetUserMetadata("PublicId", player->PublicId);
  crashReporter.SetUserMetadata("ConnectionMode", ToString(mode));
  if (signedIn) crashReporter.SetLogBufferSize(kSignedInLogBufferSize);

  pendingConnectRequest_.reset();
  if (mode != GUEST) ClearAssociation();
  formerIds_.reset();
  StorePlayerId(mode, player->PlayerId);
  AppContext::Instance().SetLocalPlayer(player);
  if (signedIn || !picture.isEmpty()) player->SetPictureUrl(picture, largePicture);
  state_ = WorkingState::READY;
  OnLoginSuccess(*player);
}

void AuthService::ClearAssociation() const {
  const auto player = LocalPlayerOrEmpty();
  if (!IsAssociation() || player->LoginFlag() != true) return;

  UserData& data = UserData::Instance();
  if (player->HasFacebookId()) {
    data.SetFbAccessToken({});
    data.SetFacebookPlayerId(0);
  } else if (data.GuestPlayerId() == player->PlayerId) {
    // Any other guest id is a second account of this device, and the only way back into it.
    data.SetGuestPlayerId(0);
    // Its name would otherwise stand for whichever guest this device makes next.
    auto& preferences = UserPreferenceService::Registered();
    preferences.DeleteKey(AppGlobals::PLAYER_NAME);
    preferences.DeleteKey(AppGlobals::PLAYER_PHOTO);
  }
}

void AuthService::OnGoogleConnectFailed(const ErrorPtr& error) {
  SvcGoogleSignIn::Instance().Logout();
  OnConnectFailed(error);
}

void AuthService::OnConnectFailed(const ErrorPtr& error) {
  Log::Warning("AuthService: OnConnectFailed, errResponse: {0}",
               error ? ExtensionUtils::ToLogString(*error) : "<null>");
  RestoreSignInIds();
  if (error && error->code == ErrorCodes::INVALID_PLAYER_ID) return LogoutAfterAccountDeletion();

  MarkLoggedOut();
  state_ = WorkingState::READY;
  OnLoginFailed(LoginErrorType::TAVLIN_SERVER_ERROR, error);
}

void AuthService::RememberSignInIds() {
  const auto player = LocalPlayerOrEmpty();
  formerIds_ = {player->AppleUserId(), player->GoogleUserId()};
}

void AuthService::RestoreSignInIds() {
  const auto former = std::exchange(formerIds_, std::nullopt);
  if (!former) return;
  const auto player = LocalPlayerOrEmpty();
  player->SetAppleUserId(former->apple);
  player->SetGoogleUserId(former->google);
}

}  // namespace tavlin
