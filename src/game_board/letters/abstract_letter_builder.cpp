/*
 * Creates tiles and puts them into containers that the derived class supplies, and passes
 * questions about the word being laid to a word manager that may be null. Init has to come first,
 * since it sets the seat colours and the manager that new tiles receive. Placing a tile emits a
 * signal for the buttons, and a placement by the player also updates the live score.
 */
#include "game_board/letters/abstract_letter_builder.h"

#include "engine/core/log.h"
#include "engine/scene/qml_type.h"
#include "engine/scene/templates.h"
#include "foundation/colors/color_util.h"
#include "game_board/animations/letter_anim.h"
#include "game_board/drag/letter_drag_handler.h"
#include "game_board/letters/letter_builder.h"
#include "game_board/letters/letter_face.h"
#include "game_board/placement/word_manager.h"

namespace tavlin {

TAVLIN_QML_ABSTRACT_TYPE(AbstractLetterBuilder)

void AbstractLetterBuilder::Init(const Players& players, std::shared_ptr<WordManager> currentWord) {
  currentWord_ = std::move(currentWord);
  // Players beyond the second are ignored. With fewer than two, the remaining colours keep their
  // former values.
  for (size_t seat = 0; seat < std::min(players.size(), playerColors_.size()); ++seat) {
    playerColors_[seat] = ColorUtil::GetPlayerColor(players[seat].OrEmpty().color);
  }
}

bool AbstractLetterBuilder::CheckSeat(int player) {
  const bool isSeat = player == 0 || player == 1;
  if (!isSeat) Log::Warning("[AbstractLetterBuilder] There is no seat {0}", player);
  return isSeat;
}

QString AbstractLetterBuilder::wordData() const {
  return currentWord_ ? currentWord_->wordServerData() : QString();
}

QString AbstractLetterBuilder::invalidWordCode() const {
  return currentWord_ ? currentWord_->invalidWordCode() : Placement().InvalidWordCode();
}

bool AbstractLetterBuilder::CanSendWord() const {
  return currentWord_ && currentWord_->CanSendWord();
}

void AbstractLetterBuilder::ValidCurrentLetters() {
  if (currentWord_) currentWord_->AcceptWord();
}

void AbstractLetterBuilder::CancelCurrentLetters() {
  if (currentWord_) currentWord_->CancelWord();
}

LetterObject* AbstractLetterBuilder::InstantiateLetter(const QString& character,
                                                       EPlayerColor color) {
  auto* letter = Instantiate<LetterObject>(letterPrefab_, object());
  letter->object()->setObjectName("Letter_" + character);
  letter->GetComponent<LetterFace>()->dottedShade =
      LetterColorAnimHelper::TriggerOf(ColorOfSeat(1));
  letter->letterBuilder()->SetLetterParam(character, color);
  letter->letterState()->SetWordManager(currentWord_);
  letter->letterDragHandler()->SetBuilders(GetBoardLetterBuilder(), GetRackLetterBuilder(),
                                           rackDropHandler_);
  return letter;
}

// The cell or slot must exist, as the container is used at once; BuilderLetter checks this
// beforehand.
void AbstractLetterBuilder::PositionLetter(LetterObject* letter, int w, int h, bool isUser) {
  GetContainer(w, h)->AddLetter(letter);
  emit lettersChanged();
  // Runs after AddLetter, because it looks up the container of the word's last letter.
  MoveIcon(isUser);
}

void AbstractLetterBuilder::SetLetterIn(LetterObject* letter, int w, int h) {
  GetContainer(w, h)->SetLetter(letter);
  emit lettersChanged();
}

// The tile is only taken out, not destroyed, so the caller has to deal with it. An empty container
// gives null.
LetterObject* AbstractLetterBuilder::DetachLetter(CellContainer* container) {
  LetterObject* letter = container->letter();
  container->RemoveLetter();
  return letter;
}

// True means that a tile was there, even if its colour did not change. ChangePlayerOwnership
// relies on this to build a tile only where none exists.
bool AbstractLetterBuilder::ChangeOwner(int w, int h, int player, bool isWithScore) {
  const CellContainer* cell = GetContainer(w, h);
  if (!cell || !cell->hasLetter()) return false;
  ChangeLetterOwner(cell->containedLetterBuilder(), cell->containedLetterState(), player,
                    isWithScore);
  return true;
}

bool AbstractLetterBuilder::ChangeLetterOwner(LetterBuilder* lb, LetterState* ls, int player,
                                              bool isWithScore) {
  // The seat is checked first because ColorOfSeat throws for an index such as 2. The state's owner
  // follows only after the builder has accepted the new colour.
  if (!CheckSeat(player) || !lb->ChangeOwner(ColorOfSeat(player), isWithScore)) return false;
  ls->SetOwner(player);
  return true;
}

void AbstractLetterBuilder::MoveIcon(bool isUser) {
  if (!isUser) return;
  const LetterState* last = CanSendWord() ? currentWord_->GetLastLetter() : nullptr;
  const CellContainer* cell = last ? last->GetComponent<LetterObject>()->container() : nullptr;
  // Hides the score when the word cannot be sent, its last letter lies in no container, or there
  // is a code for an invalid word.
  if (!cell || !invalidWordCode().isEmpty()) {
    emit letterHide();
    return;
  }
  // Subtracting from 1 gives the other seat: 0 becomes 1 and 1 becomes 0.
  emit letterDropped(cell->object(), last->w(), ColorOfSeat(last->owner()),
                     ColorOfSeat(1 - last->owner()));
}

}  // namespace tavlin

#include "moc_abstract_letter_builder.cpp"
