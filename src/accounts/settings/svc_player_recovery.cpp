/*
 * Leads the player from the current account into an earlier one, in steps that each wait for the
 * last: confirmation, the server's answer, the logout, the login screen and a guest login. The
 * logout events of AuthService serve other sign-outs too, so the service listens to them only
 * while its own logout is under way. It also tells listeners whether recovery is on offer.
 */
#include "accounts/settings/svc_player_recovery.h"

#include "accounts/auth/auth_service.h"
#include "accounts/login/login_view.h"
#include "engine/core/wiring.h"
#include "foundation/localization/locale_utils.h"
#include "protocol/dto/error.h"
#include "protocol/dto/settings.h"
#include "server_client/config/svc_config_options.h"
#include "server_client/network/error_response_handler.h"
#include "server_client/operations/svc_network_services.h"
#include "shell/app_root/tavlin_app_root.h"
#include "shell/labels/label_key_constants.h"
#include "shell/popups/svc_popup.h"

namespace tavlin {

void SvcPlayerRecovery::CheckRecoveryAvailable() {
  // The answer may come within this call, so listeners must subscribe beforehand. If the options
  // cannot be had, recovery counts as not available.
  SvcConfigOptions::Instance().GetDataNowOrLater(
      Weak(this, [this](const auto& options) { OnRecoveryEnableChange(options->showRecovery); }),
      Weak(this, [this] { OnRecoveryEnableChange(false); }));
}

void SvcPlayerRecovery::OnClickRecovery() {
  // Confirming does not close the popup: it stays up during the request, and the refusal or
  // OnRecovered closes it by its key. Only declining closes it here.
  SvcPopup::Instance().ShowAskConfirmationPopup(
      POPUP_RECOVERY_KEY, LocaleUtils::Get(LabelKeyConstants::POPUP_RECOVERY_ACCOUNT_TITLE),
      LocaleUtils::Get(LabelKeyConstants::POPUP_RECOVERY_ACCOUNT_CONTENT),
      [this] { PlayerConfirmRecovery(); }, {}, SvcPopup::CloseThen(POPUP_RECOVERY_KEY, false));
}

void SvcPlayerRecovery::PlayerConfirmRecovery() {
  const auto onRefused = [this](const AuthService::ErrorPtr& error) {
    LogError("Player recovery failed, code: {0}, msg: {1}", error->code, error->message);
    SvcPopup::Instance().ClosePopup(POPUP_RECOVERY_KEY, false);
    Wiring::Get<IErrorResponseHandler>().HandleError(error);
  };
  SvcNetworkServices::RecoveryPlayer(Weak(this, &SvcPlayerRecovery::OnRecovered),
                                     Weak(this, onRefused));
}

void SvcPlayerRecovery::OnRecovered() {
  AuthService& auth = AuthService::Registered();
  // Clears any subscription left from an earlier run, so that one logout cannot start two logins.
  StopListening();
  auth.OnLogoutSuccess.Add(this, &SvcPlayerRecovery::OnLogoutSuccess);
  auth.OnLogoutFailed.Add(this, &SvcPlayerRecovery::StopListening);
  // Both listeners are in place before the logout starts, since it could finish within the call.
  // True means only that it has started; its outcome comes through the events.
  if (auth.Logout()) return SvcPopup::Instance().ClosePopup(POPUP_RECOVERY_KEY, true);

  // Left listening, a later sign-out of the player's own would enter the earlier account.
  LogWarning("Player recovery: the logout cannot start now");
  StopListening();
  SvcPopup::Instance().ClosePopup(POPUP_RECOVERY_KEY, false);
  SvcPopup::Instance().ShowErrorCanvasPopup(LabelKeyConstants::POPUP_RECOVERY_ACCOUNT_NOT_NOW);
}

void SvcPlayerRecovery::OnLogoutSuccess() {
  // Once is enough: the next logout may be the player's own and must not lead to a guest login.
  StopListening();
  StartRoutine(this, LoginOnLoginScreen());
}

void SvcPlayerRecovery::StopListening() {
  AuthService::Registered().OnLogoutSuccess.Remove(this);
  AuthService::Registered().OnLogoutFailed.Remove(this);
}

Routine SvcPlayerRecovery::LoginOnLoginScreen() {
  // That screen resets the login when it starts, and only it takes a success on to "Home".
  co_await Until(
      [] { return GetComponent<LoginView>(TavlinAppRoot::Root()->CurrentView()) != nullptr; });
  AuthService::Registered().LoginToGuest();
}

}  // namespace tavlin
