/*
 * Dresses the new-game button for a special bet, or hides it when there is none. SetBet applies
 * what depends on the bet once, while Update renews the remaining time from SvcGameBet.
 */
#include "home/widgets/ctrler_button_new_game_special_bet.h"

#include "foundation/colors/gui_colors.h"
#include "foundation/localization/locale_utils.h"
#include "home/bets/svc_game_bet.h"
#include "shell/labels/localized_text.h"

namespace tavlin {

TAVLIN_QML_TYPE(CtrlerButtonNewGameSpecialBet)

void CtrlerButtonNewGameSpecialBet::SetBet(const dto::Ref<dto::BetConfDto>& bet) {
  SetActive(object(), bet != nullptr);
  if (!bet) return;

  Log::Info("Special bet type: {0}", bet->type);
  for (SceneObject* graphic : std::as_const(inked_))
    SetColor(graphic, GUIColors::GetColorForNewGameBetText(bet->type));
  SetColor(iconForeground_, GUIColors::GetColorForNewGameBetIconForeground(bet->type));
  SetColor(iconBackground_, GUIColors::GetColorForNewGameBetIconBackground(bet->type));
  // The function keeps its own reference to the bet, so the name can be looked up after SetBet has
  // returned.
  ShowLocalized(betName_, [bet] { return LocaleUtils::GetBetName(*bet); });
  emit betSet(static_cast<int>(bet->type));
}

void CtrlerButtonNewGameSpecialBet::Update() {
  timer_->SetText(SvcGameBet::Instance().GetSpecialBetTimerReadable());
}

}  // namespace tavlin

#include "moc_ctrler_button_new_game_special_bet.cpp"
