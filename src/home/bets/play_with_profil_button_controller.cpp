/*
 * Requests the bet data on start and puts the stake, gain and turn time of the bet between friends
 * on the button.
 */
#include "home/bets/play_with_profil_button_controller.h"

#include "engine/scene/qml_type.h"
#include "foundation/localization/locale_utils.h"
#include "foundation/time/date_time_to_string_utils.h"
#include "home/bets/svc_game_bet.h"
#include "shell/labels/label_key_constants.h"

namespace tavlin {

TAVLIN_QML_TYPE(PlayWithProfilButtonController)

void PlayWithProfilButtonController::Start() {
  // The waiting state comes before the request, because ShowBet may run within that call and its
  // result would otherwise be undone.
  SetActive(loading_, true);
  button_->SetInteractable(false);
  betText_->SetText({});
  SvcGameBet::Instance().GetDataNowOrLater(Weak(this, &PlayWithProfilButtonController::ShowBet),
                                           [] { Log::Error("Cannot get any bet"); });
}

void PlayWithProfilButtonController::ShowBet() {
  using LabelKeyConstants::GetCoinsJokersText;
  const SvcGameBet& bets = SvcGameBet::Instance();
  const auto bet = bets.GetWithFriendBetConf();
  // Without a bet the button stays disabled and the loading item visible, just as after an error.
  if (!bet) return;

  const int turn = bets.GetWithFriendGameConf()->maxTurnDurationInSeconds;
  betText_->SetText(GetCoinsJokersText(bet->bet, 0));
  gainText_->SetText(LocaleUtils::Get(LabelKeyConstants::PROFIL_PLAY_GAIN_AND_TIME,
                                      GetCoinsJokersText(bet->gain, 0),
                                      DateTimeToStringUtils::DescDuration(turn)));
  SetActive(loading_, false);
  // Comes last, so the button can be clicked only once its texts are set.
  button_->SetInteractable(true);
}

}  // namespace tavlin

#include "moc_play_with_profil_button_controller.cpp"
