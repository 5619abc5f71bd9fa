/*
 * Fills the popup for a newly unlocked bet and starts its game when the player presses play.
 * SvcPopup::ShowUnlockBetPopup opens the prefab and passes the bet to Configure, which writes the
 * labels and keeps the bet for OnClickPlay.
 */
#include "home/bets/popups/popup_unlock_bet_controller.h"

#include "engine/scene/qml_type.h"
#include "foundation/localization/locale_utils.h"
#include "home/launcher/game_launcher_service.h"
#include "shell/labels/label_key_constants.h"
#include "shell/popups/svc_popup.h"

namespace tavlin {

TAVLIN_QML_TYPE(PopupUnlockBetController)

void SvcPopup::ShowUnlockBetPopup(const dto::UnlockBetDto& unlockBetDto) {
  ShowTemplatePopup<PopupUnlockBetController>(UNLOCK_BET_KEY, "prefabs/Popups/PopupUnlockBet")
      ->Configure(unlockBetDto);
}

void PopupUnlockBetController::Configure(const dto::UnlockBetDto& unlockBetDto) {
  using namespace LabelKeyConstants;
  // A copy is kept because OnClickPlay needs the gameId long after this call has returned, when
  // the caller's object may no longer exist.
  unlockBetDto_ = unlockBetDto;
  textBet_->SetText(LocaleUtils::Shown(unlockBetDto.bet) + QChar::Nbsp + SPECIAL_CHAR_COINS);
  textGain_->SetText(LocaleUtils::Shown(unlockBetDto.gain) + QChar::Nbsp + SPECIAL_CHAR_COINS);
  textMessage_->SetText(LocaleUtils::Get(POPUP_UNLOCK_BET_MESSAGE, unlockBetDto.gain));
}

void PopupUnlockBetController::PopupShown() {
  animator_->SetTrigger("EloInActivate");
  CanvasPopupController::PopupShown();
}

void PopupUnlockBetController::OnClickPlay() {
  GameLauncherService::Instance().LoadGameAndStart(unlockBetDto_.gameId);

  CloseByKey(false);
}

}  // namespace tavlin

#include "moc_popup_unlock_bet_controller.cpp"
