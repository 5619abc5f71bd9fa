/*
 * Spells a refused word with one tile per character, then runs the player's choice and closes.
 * Derived popups call Configure to show the word and Choose from their click handlers. Tiles are
 * added and none removed, so a second Configure on the same popup would append its word to the
 * first.
 */
#include "game_board/popups/popup_wrong_word_controller.h"

#include "engine/scene/templates.h"

namespace tavlin {

TAVLIN_QML_TYPE(PopupWrongWordUseJokersLetterController)

void PopupWrongWordController::Configure(const QString& word, EPlayerColor color) {
  for (const QChar letter : word) {
    Instantiate<PopupWrongWordUseJokersLetterController>(letterTemplate_, letterParent_)
        ->Configure(letter, color);
  }
  SetActive(letterParent_, !word.isEmpty());
}

void PopupWrongWordController::Choose(const Action& action) {
  // The action runs while the popup is still open.
  Invoke(action);
  CloseByKey(false);
}

void PopupWrongWordUseJokersLetterController::Configure(QChar letter, EPlayerColor color) {
  letter_->SetText(letter);
  SetColor(background_, BackgroundFor(color));
}

QColor PopupWrongWordUseJokersLetterController::BackgroundFor(EPlayerColor color) const {
  switch (color) {
    case EPlayerColor::PINK:
      return pink_;
    case EPlayerColor::BLUE:
      return blue_;
    case EPlayerColor::ORANGE:
      return orange_;
    case EPlayerColor::GREEN:
      return green_;
    default:
      // A colour without a case gets the tile's present background back, so the template's own
      // colour stays.
      return ColorOf(background_);
  }
}

}  // namespace tavlin

#include "moc_popup_wrong_word_controller.cpp"
