/*
 * Opens the report panel for one opponent and runs its two actions on the friend code last given
 * to `Show`. Blocking takes two steps: a fresh games list supplies the wording of the question,
 * and only confirming that question sends the block. A block that succeeds hides the whole
 * profile, while a failure leaves it open under an error message unless the block may have taken
 * effect.
 */
#include "accounts/profile/popup_container_report_controller.h"

#include "accounts/profile/block_warning.h"
#include "accounts/profile/svc_profile.h"
#include "accounts/support/svc_support.h"
#include "analytics/tavlin_events.h"
#include "engine/scene/qml_type.h"
#include "foundation/localization/locale_utils.h"
#include "server_client/player_data/svc_player_friends_stats.h"
#include "server_client/player_data/svc_player_games.h"
#include "shell/blocking/svc_spinner.h"
#include "shell/labels/label_key_constants.h"
#include "shell/popups/svc_popup.h"

namespace tavlin {
namespace {

using namespace LabelKeyConstants;
using LocaleUtils::Get;

constexpr auto kConfirmationKey = "BlackListProfile";
constexpr auto kFailureKey = "noBlackList";
constexpr auto kSpinnerKey = "BlackListCost";

void CloseConfirmation() { SvcPopup::Instance().ClosePopupImmediatly(kConfirmationKey); }

// The default suits a games list that fails to load, since no block has been sent by then.
// `BlackListFriend` gets the function itself as its callback and supplies the value.
void ShowFailure(bool mayHaveActed = false) {
  // A profile that may show the player unblocked while the server has blocked them goes: the
  // player has heard that the answer is awaited, and will hear what became of the block.
  if (mayHaveActed) return SvcProfile::Instance().HideProfile();
  SvcPopup::Instance().ShowErrorMessagePopup(
      kFailureKey, Get(POPUP_BLOCK_PLAYER_CONFIRME_TITLE), Get(POPUP_BLOCK_PLAYER_CONFIRME_ERROR),
      [] { SvcPopup::Instance().ClosePopupImmediatly(kFailureKey); });
}

}  // namespace

TAVLIN_QML_TYPE(PopupContainerReportController)

void PopupContainerReportController::Show(bool isOpponentBlocked,
                                          const QString& opponentFriendCode) {
  opponentFriendCode_ = opponentFriendCode;
  TavlinEvents::OpponentProfileProblem();
  SetActive(object(), true);
  // An opponent who is already blocked can still be reported, but not blocked again.
  SetActive(panelBlock_, !isOpponentBlocked);
}

void PopupContainerReportController::ReportProfile() {
  TavlinEvents::OpponentProfileReport();
  SvcSupport::Instance().ShowConversationWithPrefillText(opponentFriendCode_,
                                                         SvcSupport::Tag::REPORT_PLAYER);
}

void PopupContainerReportController::BlackListProfile() {
  TavlinEvents::OpponentProfileBlock();
  // The question names the games that blocking ends, so it waits for the list as it is now.
  SvcSpinner::Instance().showSpinner(kSpinnerKey, /*locked=*/true, /*showImmediatly=*/true);
  const auto hideSpinner = [] { SvcSpinner::Instance().hideSpinner(kSpinnerKey, true, true); };
  SvcPlayerGames::Instance().GetDataNowOrLater(
      Weak(this,
           [this, hideSpinner](const dto::Ref<dto::ListGameResponseDto>& games) {
             // The wait ends before the question opens, so the spinner does not stand in the way
             // of the answer.
             hideSpinner();
             AskToBlock(BlockWarning::Text(games.OrEmpty(), opponentFriendCode_));
           }),
      Weak(this,
           [hideSpinner] {
             hideSpinner();
             ShowFailure();
           }),
      /*forceRefresh=*/true);
}

void PopupContainerReportController::AskToBlock(const QString& question) {
  // The friend code is copied, so the answer applies to the opponent the question was about, even
  // if the panel has since been shown for another or has gone.
  const auto block = [friendCode = opponentFriendCode_] {
    CloseConfirmation();
    SvcPlayerFriendsStats::Instance().BlackListFriend(
        friendCode, [] { SvcProfile::Instance().HideProfile(); }, ShowFailure);
  };
  SvcPopup::Instance().ShowAskConfirmationPopup(kConfirmationKey,
                                                Get(POPUP_BLOCK_PLAYER_CONFIRME_TITLE), question,
                                                block, {}, CloseConfirmation);
}

}  // namespace tavlin

#include "moc_popup_container_report_controller.cpp"
