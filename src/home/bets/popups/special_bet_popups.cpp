/*
 * Opens the popups of the current special bet and fills their labels when they start. The SvcPopup
 * methods pair a popup key with a prefab, and three special bets and the flash bet share one
 * controller class because their prefabs carry the difference. The Start methods ask SvcGameBet
 * for the bet or its countdown, and that question may itself end a bet that has run out. The pro
 * bet and the flash confirmation therefore close at once when no bet is left.
 */
#include "home/bets/popups/special_bet_popups.h"

#include <cmath>

#include "engine/scene/qml_type.h"
#include "foundation/localization/locale_utils.h"
#include "foundation/preferences/user_preference_utils.h"
#include "foundation/time/date_time_to_string_utils.h"
#include "home/bets/svc_game_bet.h"
#include "shell/labels/label_key_constants.h"
#include "shell/labels/localized_text.h"
#include "shell/popups/svc_popup.h"

namespace tavlin {

TAVLIN_QML_TYPE(PopupProBetController)
TAVLIN_QML_TYPE(PopupSpecialBetController)
TAVLIN_QML_TYPE(PopupFlashBetConfirmationController)

void SvcPopup::ShowProBetPopup() {
  ShowTemplatePopup<PopupProBetController>(PRO_BET_POPUP_KEY, "prefabs/Popups/PopupProBet");
}

void SvcPopup::ShowSpecialBetCrazyTimePopup() {
  ShowTemplatePopup<PopupSpecialBetController>(SPECIAL_BET_CRAZY_TIME_POPUP_KEY,
                                               "prefabs/Popups/SpecialBet/PopupBetCrazyTime");
}

void SvcPopup::ShowSpecialBetHappyHourPopup() {
  ShowTemplatePopup<PopupSpecialBetController>(SPECIAL_BET_HAPPY_HOUR_POPUP_KEY,
                                               "prefabs/Popups/SpecialBet/PopupBetHappyHour");
}

void SvcPopup::ShowSpecialBetModeSevenPopup() {
  ShowTemplatePopup<PopupSpecialBetController>(SPECIAL_BET_MODE_SEVEN_POPUP_KEY,
                                               "prefabs/Popups/SpecialBet/PopupBetModeSeven");
}

void SvcPopup::ShowFlashBetPopup() {
  ShowTemplatePopup<PopupSpecialBetController>(FLASH_BET_POPUP_KEY,
                                               "prefabs/Popups/SpecialBet/PopupBetFlash");
}

// The callback is moved into the popup and runs from OnClickYes; closing through OnClickNo drops
// it uncalled.
void SvcPopup::ShowFlashBetConfirmation(Action onYes) {
  ShowTemplatePopup<PopupFlashBetConfirmationController>(
      FLASH_BET_CONFIRMATION_POPUP_KEY, "prefabs/Popups/SpecialBet/PopupBetFlashConfirmation")
      ->Configure(std::move(onYes));
}

void PopupProBetController::Start() {
  SvcGameBet& bets = SvcGameBet::Instance();
  const auto bet = bets.GetProBetConf();
  // Rounds to the nearest whole second, so 90.6 becomes 91 and 0.4 becomes 0. The test below then
  // treats that last fraction of a second as over, although the service still counts the bet as
  // running.
  const std::chrono::seconds left(std::llrint(bets.GetSpecialBetConfRemainingTime()));
  if (!bet || left.count() <= 0) return OnNext();

  SetTitle(LocaleUtils::Get(LabelKeyConstants::PRO_BET_POPUP_TITLE, bet->name));
  ShowNumber(betValue_, bet->bet);
  ShowNumber(gainValue_, bet->gain);
  // Inside a sentence the time reads as the other counts of time left do, not as a chip's
  // "01h.59m.".
  timeLeftMessage_->SetText(LocaleUtils::Get(LabelKeyConstants::PRO_BET_POPUP_TIMING, bet->name,
                                             DateTimeToStringUtils::DescTimer(left).trimmed()));
}

void PopupProBetController::OnNext() { SvcPopup::Instance().CloseProBetPopup(); }

void PopupSpecialBetController::Start() {
  timerText_->SetText(SvcGameBet::Instance().GetSpecialBetTimerReadable());
}

void PopupFlashBetConfirmationController::Start() {
  specialBetConfDto_ = SvcGameBet::Instance().GetSpecialBetConf();
  // The bet can run out between the request for this popup and its start, and then there are no
  // turns left to warn about.
  if (!specialBetConfDto_) return OnClickNo();
  timerText_->SetText(DateTimeToStringUtils::DescDurationMinimalDigit(
      std::chrono::seconds(specialBetConfDto_->turnDuration)));
}

void PopupFlashBetConfirmationController::OnClickYes() {
  // Null when Start found no bet; a click that still arrives must neither count an explanation nor
  // run the callback.
  if (!specialBetConfDto_) return;
  // Uses the record taken in Start, so the count goes to the bet that was shown even if it has
  // expired since.
  UserPreferenceUtils::IncrementNbSeenFlashBetExplain(specialBetConfDto_->id);
  Invoke(onYes_);
  CloseByKey(true);
}

}  // namespace tavlin

#include "moc_special_bet_popups.cpp"
