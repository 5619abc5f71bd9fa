/*
 * Changes the private-account flag on the server first, and on the local player only once the
 * server has agreed. The switch in the view may already show the new value by then, so a refusal
 * or a cancelled confirmation sets the stored flag again, and the player's change event carries it
 * back to the switch. An error about adding a private opponent as a friend gets a popup of its
 * own.
 */
#include "accounts/settings/svc_player_private_account.h"

#include "accounts/local_player.h"
#include "engine/core/wiring.h"
#include "foundation/localization/locale_utils.h"
#include "protocol/dto/error.h"
#include "server_client/network/error_codes.h"
#include "server_client/network/error_response_handler.h"
#include "server_client/operations/svc_network_services.h"
#include "shell/blocking/svc_spinner.h"
#include "shell/labels/label_key_constants.h"
#include "shell/popups/svc_popup.h"

namespace tavlin {
namespace {

using namespace LabelKeyConstants;
using LocaleUtils::Get;

/// Sends the switch back to the stored state.
void AnnounceFlagAgain() {
  // Nothing stored changes: this relies on the setter announcing a value that is the same as
  // before.
  const auto player = LocalPlayerOrEmpty();
  player->SetIsPrivateAccount(player->IsPrivateAccount());
}

}  // namespace

void SvcPlayerPrivateAccount::UpdateIsPrivateAccount(bool value) {
  // A repeat of the stored value ends here, with no popup and no request.
  if (value == LocalPlayerOrEmpty()->IsPrivateAccount()) {
    return LogInfo("Don't Update isPrivateAccount to {0}, same value", value);
  }
  // Going public needs no confirmation and is sent at once.
  if (!value) return DoPrivateAccountRequest(false);

  constexpr auto kKey = PopupConfirmePrivateAccountKey;
  SvcPopup::Instance().ShowAskConfirmationPopup(
      kKey, Get(POPUP_PRIVATE_ACCOUNT_CONFIRM_TITLE), Get(POPUP_PRIVATE_ACCOUNT_CONFIRM_MESSAGE),
      SvcPopup::CloseThen(kKey, false, [this] { DoPrivateAccountRequest(true); }),
      Get(POPUP_PRIVATE_ACCOUNT_CONFIRM_ACCEPT),
      SvcPopup::CloseThen(kKey, false, AnnounceFlagAgain), Get(POPUP_PRIVATE_ACCOUNT_CONFIRM_CLOSE),
      // Left by the cross or the back key, the switch goes back as well.
      SvcPopup::CloseThen(kKey, false, AnnounceFlagAgain));
}

void SvcPlayerPrivateAccount::DoPrivateAccountRequest(bool value) {
  const auto onUpdated = [this, value] {
    LogInfo("Update isPrivateAccount to {0}", value);
    LocalPlayerOrEmpty()->SetIsPrivateAccount(value);
    SvcSpinner::Instance().hideSpinner(PrivateAccountSpinnerKey);
  };
  const auto onRefused = [this, value](const std::shared_ptr<dto::ErrorResponseDto>& error) {
    SvcSpinner::Instance().hideSpinner(PrivateAccountSpinnerKey);
    // The spinner and the switch are settled before the error is handed on, so neither depends on
    // what the handler does with it.
    AnnounceFlagAgain();
    LogError("Update isPrivateAccount to {0} failed, code: {1}, msg: {2}", value, error->code,
             error->message);
    Wiring::Get<IErrorResponseHandler>().HandleError(error);
  };
  // Shown before the request goes out, so that the hide of a quick answer cannot come first and
  // leave the spinner up.
  SvcSpinner::Instance().showSpinner(PrivateAccountSpinnerKey);
  SvcNetworkServices::UpdatePlayerIsPrivateAccount(value, Weak(this, onUpdated),
                                                   Weak(this, onRefused));
}

bool SvcPlayerPrivateAccount::CheckPrivateAccountError(const dto::ErrorResponseDto* error) {
  // False also means that nothing was shown, so any other error is still the caller's to handle.
  if (!error || error->code != ErrorCodes::PRIVATE_ACCOUNT_CANT_ADD_AS_FRIEND) return false;
  ShowPopupErrorAddAsFriend();
  return true;
}

void SvcPlayerPrivateAccount::ShowPopupErrorAddAsFriend() {
  constexpr auto kKey = PopupAddFavoriteProfilePrivateAccountKey;
  SvcPopup::Instance().ShowConfirmationMessagePopup(
      kKey, Get(POPUP_PRIVATE_ACCOUNT_ADD_FRIEND_OPPONENT_TITLE),
      Get(POPUP_PRIVATE_ACCOUNT_ADD_FRIEND_OPPONENT_MESSAGE), SvcPopup::CloseThen(kKey, false));
}

}  // namespace tavlin
