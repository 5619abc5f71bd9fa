/*
 * Builds on the base popup, which lays out the refused word, and adds the choices and one of two
 * explanations. Configure stores the three actions, and the click handlers later pass them to
 * Choose, which also closes the popup. A preference carries over from one showing to the next
 * which text to use.
 */
#include "game_board/popups/popup_first_wrong_word_controller.h"

#include "analytics/tavlin_events.h"
#include "foundation/localization/locale_utils.h"
#include "foundation/preferences/user_preference_utils.h"
#include "shell/labels/label_key_constants.h"

namespace tavlin {

TAVLIN_QML_TYPE(PopupFirstWrongWordController)

void PopupFirstWrongWordController::Configure(Action onClick, Action onPass, Action onBuy,
                                              const QString& word, EPlayerColor color,
                                              bool useFreeJoker) {
  PopupWrongWordController::Configure(word, color);
  onClick_ = std::move(onClick);
  onPass_ = std::move(onPass);
  onBuy_ = std::move(onBuy);
  // Set both ways, so the paid choices also come back when there is no free joker.
  for (SceneObject* choice : std::as_const(paidJokerChoices_)) SetActive(choice, !useFreeJoker);
  buttonText_->SetText(
      LocaleUtils::Get(useFreeJoker ? "Txt.Popup.FirstWrongWord.Button.FreeJoker"
                                    : LabelKeyConstants::POP_FIRST_WRONG_WORD_BUTTON_CONTINUE));

  // Read before SetTextsFirstWrongWordPopup below, so that the call cannot affect this showing.
  // Exactly one of the two texts is made active.
  const bool aboutInvalidWords = UserPreferenceUtils::GetTextsFirstWrongWordPopup();
  SetActive(invalidWordsText_, aboutInvalidWords);
  SetActive(validWordsText_, !aboutInvalidWords);
  UserPreferenceUtils::SetTextsFirstWrongWordPopup();
}

void PopupFirstWrongWordController::OnPass() {
  TavlinEvents::WrongWordPass();
  Choose(onPass_);
}

}  // namespace tavlin

#include "moc_popup_first_wrong_word_controller.cpp"
