/*
 * Tracks a tile through rack, drag and board, and passes each new state by name to the tile's
 * animation. Drops also report to the shared WordManager, if there is one: tiles laid this turn
 * join, move within or leave the word, and validated ones are added as static letters. Place and
 * state are set before the word is told, so it reads current values.
 */
#include "game_board/letters/letter_state.h"

#include "engine/core/format.h"
#include "engine/scene/qml_type.h"
#include "foundation/model/app_context.h"
#include "foundation/model/game_context.h"
#include "game_board/animations/letter_anim.h"
#include "game_board/letters/letter_builder.h"
#include "game_board/placement/word_manager.h"
#include "protocol/dto/game.h"

namespace tavlin {

using enum LetterState::States;

TAVLIN_QML_TYPE(LetterState)

void LetterState::Drag() {
  // A fixed tile, or one already dragged, stays as it is.
  if (currentState_ == Board) {
    ChangeState(DragFromBoard);
  } else if (isOnRack()) {
    ChangeState(DragFromRack);
  }
}

void LetterState::CancelDrag() {
  // A tile picked up as RecentlyOnRack comes back as plain Rack. The place was not touched by the
  // drag, so it still names the old cell or slot.
  if (isDragging()) ChangeState(isDraggingFromRack() ? Rack : Board);
}

void LetterState::DropOnBoard(int x, int y, bool fromRack) {
  FakeDragTo(x, y);
  if (!wordManager_) return;
  fromRack ? wordManager_->AddLetter(this) : wordManager_->UpdateLetter();
}

void LetterState::DropOnRack(int slot) {
  // This has to be read first, since the drop overwrites the state. A tile that came from the rack
  // was never in the word and is not removed.
  const bool leavesWord = currentState_ == DragFromBoard && wordManager_;
  DropOnRack(slot, false);
  if (leavesWord) wordManager_->RemoveLetter(this);
}

void LetterState::DropOnRack(int slot, bool isNewLetter) {
  SetSlot(slot);
  ChangeState(isNewLetter ? RecentlyOnRack : Rack);
}

void LetterState::ValidateOnBoard(int x, int y, int owner, bool isNewLetter) {
  place_ = {x, y};
  owner_ = owner;
  ChangeState(isNewLetter ? RecentlyFixOnBoard : FixOnBoard);
  if (wordManager_) wordManager_->AddStaticLetter(this);
}

void LetterState::FakeDragTo(int x, int y) {
  place_ = {x, y};
  ChangeState(Board);
}

void LetterState::ChangeState(States state) {
  currentState_ = state;
  if (auto* anim = GetComponent<LetterAnim>()) anim->SetLetterState(ToText(state));
}

bool LetterState::isOnRack() const {
  return currentState_ == RecentlyOnRack || currentState_ == Rack;
}

bool LetterState::isFixedOnBoard() const {
  return currentState_ == FixOnBoard || currentState_ == RecentlyFixOnBoard;
}

bool LetterState::IsDraggable() const {
  if (isFixedOnBoard() || isDragging()) return false;
  // Without a loaded game nothing can be dragged. In pass-and-play both seats share the device, so
  // the owner does not matter.
  const auto game = AppContext::Instance().GameContext();
  if (!game || !game->GameDto || !game->GameDto->info) return false;
  const dto::GameInfo& info = *game->GameDto->info;
  return owner_ == info.playerIndex || info.type == dto::GameTypeDto::PASS_AND_PLAY;
}

bool LetterState::Correspond(const QString& character, int w, int h, int player) const {
  return owner_ == player && place_ == QPoint(w, h) &&
         GetComponent<LetterBuilder>()->letter() == character;
}

}  // namespace tavlin

#include "moc_letter_state.cpp"
