#include "game_board/popups/popup_wrong_word_use_jokers_controller.h"

#include "analytics/tavlin_events.h"
#include "foundation/localization/locale_utils.h"
#include "server_client/player_data/svc_player_inventory.h"

namespace tavlin {

TAVLIN_QML_TYPE(PopupWrongWordUseJokersController)

void PopupWrongWordUseJokersController::Configure(Action onPass, Action onBuy, Action onUseFirst,
                                                  EPlayerColor color, const QString& word,
                                                  bool hasVideoBonus) {
  PopupWrongWordController::Configure(word, color);
  ConfigureRemainingJokersText(SvcPlayerInventory::Instance().JokerCount());
  ConfigureButtons(std::move(onPass), std::move(onBuy), std::move(onUseFirst), hasVideoBonus);
  SetActive(refusedWordText_, !word.isEmpty());
}

void PopupWrongWordUseJokersController::ConfigureRemainingJokersText(int jokerCount) {
  const bool plural = !LocaleUtils::IsSingular(jokerCount);
  SetActive(remainingSingular_->object(), !plural);
  SetActive(remainingPlural_->object(), plural);
  (plural ? remainingPlural_ : remainingSingular_)->Localize(jokerCount);
}

void PopupWrongWordUseJokersController::ConfigureButtons(Action onPass, Action onBuy,
                                                         Action onUseFirst, bool hasVideoBonus) {
  SetActive(useJokerBlock_, !hasVideoBonus && onUseFirst);
  SetActive(videoBonusBlock_, hasVideoBonus);
  onPass_ = std::move(onPass);
  onBuy_ = std::move(onBuy);
  onUseFirst_ = std::move(onUseFirst);
}

void PopupWrongWordUseJokersController::OnUseJoker() {
  TavlinEvents::WrongWordUseJoker();
  Choose(onUseFirst_);
}

void PopupWrongWordUseJokersController::OnPass() {
  TavlinEvents::WrongWordPass();
  Choose(onPass_);
}

}  // namespace tavlin

#include "moc_popup_wrong_word_use_jokers_controller.cpp"
