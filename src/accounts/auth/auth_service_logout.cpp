#include "accounts/auth/auth_service.h"
#include "accounts/local_player.h"
#include "accounts/sign_in/svc_google_sign_in.h"
#include "engine/core/wiring.h"
#include "foundation/localization/locale_utils.h"
#include "foundation/preferences/user_data.h"
#include "protocol/dto/accounts.h"
#include "protocol/dto/error.h"
#include "server_client/network/error_response_handler.h"
#include "server_client/operations/svc_network_services.h"
#include "shell/labels/label_key_constants.h"
#include "shell/popups/svc_popup.h"

namespace tavlin {
namespace {

void RememberPlayerId(const Player& player) {
  UserData& data = UserData::Instance();
  if (player.HasIdAndFbToken() || player.FbPlayerId() == player.PlayerId) {
    data.SetFacebookPlayerId(player.PlayerId);
  } else if (player.HasAppleId()) {
    data.SetApplePlayerId(player.PlayerId);
  } else if (player.HasGoogleId()) {
    data.SetGooglePlayerId(player.PlayerId);
  } else {
    data.SetGuestPlayerId(player.PlayerId);
  }
}

}  // namespace

void AuthService::MarkLoggedOut() {
  const auto player = LocalPlayerOrEmpty();
  player->SetFbAccessToken({});
  player->SetLoginFlag(false);
}

bool AuthService::Logout() {
  if (!SetState(WorkingState::LOGOUT_PENDING)) return false;
  Log::Info("AuthService: Logout");
  SvcNetworkServices::DisconnectPlayer(Weak(this, &AuthService::OnDisconnectPlayerSuccess),
                                       Weak(this, &AuthService::OnDisconnectPlayerFailed));
  return true;
}

void AuthService::OnDisconnectPlayerSuccess(
    const std::shared_ptr<dto::LogoutInfoResponseDto>& reply) {
  Log::Info("AuthService: OnDisconnectPlayerSuccess, installId: {0}",
            MaskedPlayerId(reply->guestPlayerId));
  // Remembered only now: a refused logout leaves every stored id as it was.
  if (const auto player = LocalPlayerOrEmpty(); player->IsValid()) RememberPlayerId(*player);
  SvcGoogleSignIn::Instance().Logout();
  LocalPlayerOrEmpty()->SetLoginFlag(false);
  if (reply->guestPlayerId > 0) UserData::Instance().SetGuestPlayerId(reply->guestPlayerId);
  state_ = WorkingState::READY;
  OnLogoutSuccess();
}

void AuthService::OnDisconnectPlayerFailed(const ErrorPtr& error) {
  Log::Info("AuthService: OnDisconnectPlayerFailed");
  state_ = WorkingState::READY;
  // The player asked to leave and is still in: they must hear why.
  Wiring::Get<IErrorResponseHandler>().HandleError(error);
  OnLogoutFailed(error);
}

void AuthService::LogoutWithClear() {
  Log::Info("AuthService: LogoutWithClear");
  formerIds_.reset();
  AppContext::Instance().SetLocalPlayer(Player::CreateEmpty());
  state_ = WorkingState::READY;
  OnLogoutSuccess();
}

void AuthService::LogoutAfterAccountDeletion() {
  Log::Info("AuthService: LogoutAfterAccountDeletion");
  AppContext::Instance().SetLocalPlayer(Player::CreateEmpty());
  SvcGoogleSignIn::Instance().Logout();
  state_ = WorkingState::READY;
  AppContext::Instance().Reset();
  OnLogoutSuccess();
}

void AuthService::AskForAccountDeletionConfirmation() {
  SvcPopup::Instance().ShowAskConfirmationPopup(
      POPUP_DELETE_ACCOUNT_KEY, LocaleUtils::Get(LabelKeyConstants::POPUP_DELETE_ACCOUNT_TITLE),
      LocaleUtils::Get(LabelKeyConstants::POPUP_DELETE_ACCOUNT_CONTENT),
      Weak(this, &AuthService::DeleteAccount), {},
      SvcPopup::CloseThen(POPUP_DELETE_ACCOUNT_KEY, false));
}

void AuthService::DeleteAccount() {
  const Action closePopup = SvcPopup::CloseThen(POPUP_DELETE_ACCOUNT_KEY, false);
  const auto onDeleted = [this, closePopup] {
    LogoutAfterAccountDeletion();
    closePopup();
  };
  SvcNetworkServices::DeletePlayer(Weak(this, onDeleted), [closePopup](const ErrorPtr& error) {
    Log::Error("AuthService: Account deletion failed, code: {0}, msg: {1}", error->code,
               error->message);
    closePopup();
    Wiring::Get<IErrorResponseHandler>().HandleError(error);
  });
}

}  // namespace tavlin
