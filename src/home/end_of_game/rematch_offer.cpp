/*
 * Switches the end-of-game button between a rematch and a plain way on. Both public calls set the
 * two buttons and the notice outright, so they may follow each other in any order. Each also
 * settles the special bet's look, which ends in `ShowPattern` for the pattern and the button's
 * colour.
 */
#include "home/end_of_game/rematch_offer.h"

#include "engine/scene/qml_type.h"
#include "foundation/colors/gui_colors.h"
#include "foundation/localization/locale_utils.h"
#include "home/bets/svc_game_bet.h"
#include "shell/labels/label_key_constants.h"

namespace tavlin {

using enum dto::BetTypeDto;

TAVLIN_QML_TYPE(RematchOffer)

void RematchOffer::EnableRematch(const dto::BetInfo& betInfo, int stake) {
  // The stake is captured by value, so the text function does not depend on this call's arguments.
  rematchText_->Localize([stake] { return LabelKeyConstants::GetCoinsJokersText(stake, 0); });
  SetActive(rematchButton_, true);
  SetActive(continueButton_, false);
  SetActive(cantRematch_, false);
  EnableSpecialBet(betInfo);
}

void RematchOffer::DisableRematch(bool showCantRematch) {
  SetActive(rematchButton_, false);
  SetActive(continueButton_, true);
  SetActive(cantRematch_, showCantRematch);
  DisableSpecialBet();
}

void RematchOffer::EnableSpecialBet(const dto::BetInfo& betInfo) {
  // The test is by range and so rests on the order of the enum: a special bet declared outside
  // these two bounds would be dressed as a standard one.
  if (betInfo.type < CRAZY_TIME_BET || betInfo.type > MODE_SEVEN_BET) return DisableSpecialBet();
  ShowPattern(betInfo.type);
  SetActive(specialBetContainer_, true);
  specialBetName_->SetText(LocaleUtils::GetBetName(betInfo.type));
  specialBetName_->SetColor(GUIColors::GetColorForBetNameCommonText(betInfo.type));

  SvcGameBet& bets = SvcGameBet::Instance();
  // The timer belongs to the bet that runs now, so it is hidden when the finished game was played
  // under a different bet id.
  SetActive(specialBetTimer_, bets.IsCurrentSpecialBet(betInfo.id));
  specialBetTimerValue_->SetText(bets.GetSpecialBetTimerReadable());
}

void RematchOffer::DisableSpecialBet() {
  // The standard type equals none of the three pattern types, so this hides them all and recolours
  // the button.
  ShowPattern(STANDARD_BET);
  SetActive(specialBetContainer_, false);
}

void RematchOffer::ShowPattern(dto::BetTypeDto type) {
  SetActive(crazyTimeRematchPattern_, type == CRAZY_TIME_BET);
  SetActive(happyHourRematchPattern_, type == HAPPY_HOUR_BET);
  SetActive(modeSevenRematchPattern_, type == MODE_SEVEN_BET);
  SetColor(rematchButton_, GUIColors::GetColorForEndGameRematchButtonBackground(type));
}

}  // namespace tavlin

#include "moc_rematch_offer.cpp"
