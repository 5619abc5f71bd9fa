/*
 * Turns a player's account actions (connecting through Facebook, Apple or Google, disconnecting,
 * recovering, deleting) into calls to the game server. Each method builds a parameter list and
 * hands it with the callbacks to Get or Post. Whatever acts on the account is wrapped in Once, so
 * that it is settled in the background if its answer stays out; the two checks of an Apple or
 * Google id only ask, and go without it. The connecting methods and the checks return the request,
 * which lets the caller cancel it.
 */
#include "foundation/model/app_context.h"
#include "foundation/system/system_utils.h"
#include "protocol/dto/accounts.h"
#include "protocol/dto/acknowledgement.h"
#include "server_client/operations/operation_support.h"
#include "server_client/operations/svc_network_services.h"

namespace tavlin {

using namespace operations;

// The player id goes through IfPositive, not PlayerId as in the checks below, so a caller that has
// no player yet can pass 0. The operating system name is sent under OS_NAME_PARAMETER_KEY here,
// but under PLATFORM_PARAMETER_KEY by the Apple and Google calls: keep the two keys apart when
// sharing code between them.
RequestPtr SvcNetworkServices::ConnectPlayer(qint64 player_id, bool is_fake,
                                             OnSuccess<dto::FacebookConnectResponseDto> on_success,
                                             OnServiceError on_error) {
  return Get(CC::CONNECT_PLAYER_PATH,
             Once({IfPositive(CC::PLAYER_ID_PARAMETER_KEY, player_id),
                   When(is_fake, {CC::FAKE_FACEBOOK_PARAMETER_KEY, true}),
                   Udid(),
                   AppPackage(),
                   {CC::OS_NAME_PARAMETER_KEY, SystemUtils::GetOSName()}}),
             std::move(on_success), std::move(on_error), kSpinner);
}

// Reads only UserId of the sign-in data; its reply type is not that of ConnectApplePlayer, so the
// two callbacks cannot be swapped.
RequestPtr SvcNetworkServices::QuickConnectApplePlayer(
    qint64 player_id, const AppleSignInData& data,
    OnSuccess<dto::AppleQuickAuthenticationResponseDto> on_success, OnServiceError on_error) {
  return Post(CC::APPLE_QUICK_CONNECT_PLAYER_PATH,
              Once({IfPositive(CC::PLAYER_ID_PARAMETER_KEY, player_id),
                    {CC::ID_PARAMETER_KEY, data.UserId}}),
              std::move(on_success), std::move(on_error), kSpinner);
}

RequestPtr SvcNetworkServices::ConnectApplePlayer(
    qint64 player_id, const AppleSignInData& data,
    OnSuccess<dto::AuthenticationResponseDto> on_success, OnServiceError on_error) {
  // Nonce and id token depend on data.Connected, the name on not being empty. Being a POST, it
  // carries them as form fields and not in the query.
  return Post(CC::APPLE_CONNECT_PLAYER_PATH,
              Once({IfPositive(CC::PLAYER_ID_PARAMETER_KEY, player_id),
                    {CC::ID_PARAMETER_KEY, data.UserId},
                    When(data.Connected, {CC::NONCE_PARAMETER_KEY, data.Nonce}),
                    When(data.Connected, {CC::ID_TOKEN_PARAMETER_KEY, data.IdentityToken}),
                    IfNotEmpty(CC::PLAYER_NAME_PARAMETER_KEY, data.UserName),
                    Udid(),
                    AppPackage(),
                    {CC::PLATFORM_PARAMETER_KEY, SystemUtils::GetOSName()}}),
              std::move(on_success), std::move(on_error), kSpinner);
}

RequestPtr SvcNetworkServices::ConnectGooglePlayer(
    qint64 player_id, const GoogleSignInData& data,
    OnSuccess<dto::AuthenticationResponseDto> on_success, OnServiceError on_error) {
  // Unlike the Apple call this one has no nonce, and it adds the address of the player's picture
  // when there is one.
  return Post(CC::GOOGLE_CONNECT_PLAYER_PATH,
              Once({IfPositive(CC::PLAYER_ID_PARAMETER_KEY, player_id),
                    {CC::ID_PARAMETER_KEY, data.UserId},
                    When(data.Connected, {CC::ID_TOKEN_PARAMETER_KEY, data.IdentityToken}),
                    IfNotEmpty(CC::PLAYER_NAME_PARAMETER_KEY, data.UserName),
                    IfNotEmpty(CC::PLAYER_PICTURE_URL_PARAMETER_KEY, data.UserPicture),
                    Udid(),
                    AppPackage(),
                    {CC::PLATFORM_PARAMETER_KEY, SystemUtils::GetOSName()}}),
              std::move(on_success), std::move(on_error), kSpinner);
}

// A plain question without a request key: asking twice sends two requests, and a missing answer is
// never settled later as news.
RequestPtr SvcNetworkServices::AlreadyAssociateToApple(
    qint64 player_id, const QString& apple_id, OnSuccess<dto::AccountCheckResponseDto> on_success,
    OnServiceError on_error) {
  return Get(CC::APPLE_CHECK_CONNECT_PLAYER_PATH,
             {PlayerId(player_id), {CC::ID_PARAMETER_KEY, apple_id}}, std::move(on_success),
             std::move(on_error));
}

RequestPtr SvcNetworkServices::AlreadyAssociateToGoogle(
    qint64 player_id, const QString& google_id, OnSuccess<dto::AccountCheckResponseDto> on_success,
    OnServiceError on_error) {
  return Get(CC::GOOGLE_CHECK_CONNECT_PLAYER_PATH,
             {PlayerId(player_id), {CC::ID_PARAMETER_KEY, google_id}}, std::move(on_success),
             std::move(on_error));
}

void SvcNetworkServices::DisconnectPlayer(OnSuccess<dto::LogoutInfoResponseDto> on_success,
                                          OnServiceError on_error) {
  const auto& player = AppContext::Instance().LocalPlayer();
  // Without a local player the flag is simply false. It is read when the method is called, so the
  // token must not be cleared before that. It is also one of the parameters that tell one act from
  // another.
  const bool is_facebook = player && player->HasFbToken();
  Get(CC::DISCONNECT_PLAYER_PATH, Once({LocalPlayerId(), {CC::FACEBOOK_PLAYER, is_facebook}}),
      std::move(on_success), std::move(on_error), kSpinnerHiddenAtOnce);
}

void SvcNetworkServices::RecoveryPlayer(OnSuccess<dto::RecoveryResponseDto> on_success,
                                        OnServiceError on_error) {
  Get(CC::PLAYER_RECOVERY_PATH, Once({SettingsVersion(), LocalPlayerId()}), std::move(on_success),
      std::move(on_error), kSpinner);
}

// An error with code -408 does not mean that the player still exists: the server may have deleted
// it, and the answer is still awaited.
void SvcNetworkServices::DeletePlayer(OnSuccess<dto::DefaultResponseDto> on_success,
                                      OnServiceError on_error) {
  Get(CC::PLAYER_DELETE_PATH, Once({SettingsVersion(), LocalPlayerId()}), std::move(on_success),
      std::move(on_error), kSpinner);
}

}  // namespace tavlin
