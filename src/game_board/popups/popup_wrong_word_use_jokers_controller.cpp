/*
 * Shows the refused word, the jokers left and the ways to go on. Configure fills the base popup
 * first, then the joker text and the buttons. The video and the joker share one stored action, and
 * the block that is visible decides which of them the player is offered.
 */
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
  // The count is taken once, here; if it changes while the popup is open,
  // ConfigureRemainingJokersText must be called again.
  ConfigureRemainingJokersText(SvcPlayerInventory::Instance().JokerCount());
  ConfigureButtons(std::move(onPass), std::move(onBuy), std::move(onUseFirst), hasVideoBonus);
  SetActive(refusedWordText_, !word.isEmpty());
}

void PopupWrongWordUseJokersController::ConfigureRemainingJokersText(int jokerCount) {
  // "You have 0 jokers" reads as a slip in most languages: none left is said in words.
  UiLocalize* shown = jokerCount <= 0                       ? remainingNone_
                      : LocaleUtils::IsSingular(jokerCount) ? remainingSingular_
                                                            : remainingPlural_;
  // Goes through all three texts so that one shown by an earlier call is hidden again.
  for (UiLocalize* text : {remainingSingular_, remainingPlural_, remainingNone_}) {
    SetActive(text->object(), text == shown);
  }
  // The text for none left takes no number, so it is not localised with one.
  if (shown != remainingNone_) shown->Localize(jokerCount);
}

void PopupWrongWordUseJokersController::ConfigureButtons(Action onPass, Action onBuy,
                                                         Action onUseFirst, bool hasVideoBonus) {
  // `onUseFirst` must be tested before it is moved from below. The two blocks never show together,
  // and with neither a bonus nor an action both are hidden.
  SetActive(useJokerBlock_, !hasVideoBonus && onUseFirst);
  SetActive(videoBonusBlock_, hasVideoBonus);
  onPass_ = std::move(onPass);
  onBuy_ = std::move(onBuy);
  onUseFirst_ = std::move(onUseFirst);
}

void PopupWrongWordUseJokersController::OnUseJoker() {
  // Only the joker is recorded as such; OnUseVideoBonus runs the same action without this event.
  TavlinEvents::WrongWordUseJoker();
  Choose(onUseFirst_);
}

void PopupWrongWordUseJokersController::OnPass() {
  TavlinEvents::WrongWordPass();
  Choose(onPass_);
}

}  // namespace tavlin

#include "moc_popup_wrong_word_use_jokers_controller.cpp"
