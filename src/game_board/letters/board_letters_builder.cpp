/*
 * Fills the board with tiles and keeps them in step with the moves: Init clears the board and
 * builds the given letters, and later calls add, confirm or take over single ones. New tiles are
 * made in BuilderLetter, which checks the cell and the seat and empties the cell first, so that no
 * cell holds two tiles. A tile that already matches a letter of the move is confirmed instead of
 * built again.
 */
#include "game_board/letters/board_letters_builder.h"

#include "engine/core/log.h"
#include "engine/scene/qml_type.h"
#include "game_board/animations/letter_anim.h"
#include "game_board/drag/letter_drag_handler.h"
#include "game_board/letters/present.h"
#include "game_board/placement/word_manager.h"

namespace tavlin {

TAVLIN_QML_TYPE(BoardLettersBuilder)

void BoardLettersBuilder::Init(const BoardLetters& letters, const Players& players,
                               std::shared_ptr<WordManager> currentWord) {
  // Comes before the base class's Init so that the word manager held until now is emptied before
  // another takes its place.
  Reset();
  AbstractLetterBuilder::Init(players, std::move(currentWord));
  // Without players there are no seat colours to give the tiles, so the board stays empty.
  if (!players.empty()) AddLetters(letters);
}

void BoardLettersBuilder::Reset() {
  for (int x = 0; x < containerWidth(); ++x) {
    for (int y = 0; y < containerHeight(); ++y) DestroyLetter(GetContainer(x, y));
  }
  // What a vortex has swallowed is in no container any more.
  for (const auto* hidden :
       GetComponentsInChildren<LetterObject>(object(), Search::kIncludeInactive)) {
    Destroy(hidden->object());
  }
  if (currentWord()) currentWord()->ResetAll();
}

void BoardLettersBuilder::AddLetters(const BoardLetters& letters) {
  for (const auto& letter : Present(letters)) BuildLetter(*letter);
}

void BoardLettersBuilder::SetLetters(const BoardLetters& letters, const Letters& pendingLetters,
                                     const Letters& stolenLetters, int player) {
  for (const auto& letter : Present(pendingLetters)) BuildLetter(*letter, player);
  for (const auto& letter : Present(stolenLetters)) BuildLetter(*letter, player);
  // The move's own letters are already built, so the board's letters only fill cells that are
  // still empty and cannot overwrite a new owner.
  for (const auto& letter : Present(letters)) {
    if (!LetterAt(letter->x, letter->y)) BuildLetter(*letter);
  }
}

LetterObject* BoardLettersBuilder::BuildLetter(const dto::LetterDto& letter, int player) {
  return BuilderLetter(letter.character, letter.x, letter.y, player, false);
}

LetterObject* BoardLettersBuilder::BuildLetter(const dto::BoardLetterDto& letter) {
  return BuilderLetter(letter.character, letter.x, letter.y, letter.owner, false);
}

LetterObject* BoardLettersBuilder::BuilderLetter(const QString& character, int x, int y, int player,
                                                 bool isTemp) {
  CellContainer* cell = CheckedContainer(x, y);
  // Both checks come before DestroyLetter, so a wrong seat leaves the present tile in its cell.
  if (!cell || !CheckSeat(player)) return nullptr;
  DestroyLetter(cell);
  LetterObject* letter = InstantiateLetter(character, ColorOfSeat(player));
  letter->letterState()->ValidateOnBoard(x, y, player, isTemp);
  letter->letterDragHandler()->RefreshDraggable();
  // Passing false marks this as no placement by the player, so the live score is left as it is.
  PositionLetter(letter, x, y, false);
  return letter;
}

void BoardLettersBuilder::AddLettersForPlayer(const Letters& letters, int player) {
  const auto laid = Present(letters);
  // Must run before the loop, so that tiles marked by this move are not settled along with older
  // ones. A move that laid nothing leaves the earlier marks.
  if (!laid.empty()) SettleRecentLetters();
  for (const auto& letter : laid) {
    // Null comes back for a missing cell or a wrong seat, and that letter is then skipped.
    if (const auto* tile = ValidateOrBuildPendingLetter(*letter, player)) {
      tile->letterAnim()->LetterAddPoint();
    }
  }
}

// Only the letters of the last move shown carry its mark.
void BoardLettersBuilder::SettleRecentLetters() {
  for (int y = 0; y < containerHeight(); ++y) {
    for (int x = 0; x < containerWidth(); ++x) {
      const LetterObject* tile = LetterAt(x, y);
      if (!tile) continue;
      LetterState* state = tile->letterState();
      // Tiles in other states are left alone.
      if (state->state() == LetterState::States::RecentlyFixOnBoard)
        state->ChangeState(LetterState::States::FixOnBoard);
    }
  }
}

LetterObject* BoardLettersBuilder::ValidateOrBuildPendingLetter(const dto::LetterDto& letter,
                                                                int player) {
  // The letter, the cell and the player must all match. A tile that differs in one of them counts
  // as not found, and BuilderLetter replaces it.
  LetterObject* tile = FindLetter(letter.character, letter.x, letter.y, player);
  if (!tile) return BuilderLetter(letter.character, letter.x, letter.y, player, true);
  tile->letterState()->ValidateOnBoard(letter.x, letter.y, player, true);
  tile->letterDragHandler()->RefreshDraggable();
  return tile;
}

LetterObject* BoardLettersBuilder::FindLetter(const QString& character, int x, int y,
                                              int player) const {
  LetterObject* tile = LetterAt(x, y);
  return tile && tile->letterState()->Correspond(character, x, y, player) ? tile : nullptr;
}

void BoardLettersBuilder::StealLettersForPlayer(const Letters& letters, int player) {
  for (const auto& letter : Present(letters)) ChangePlayerOwnership(*letter, player, true);
}

void BoardLettersBuilder::ChangePlayerOwnership(const dto::LetterDto& letter, int player,
                                                bool isWithScore) {
  // False means that there is no tile to recolour, so one is built for the new owner. If even the
  // cell is missing, BuildLetter logs that and builds nothing.
  if (ChangeOwner(letter.x, letter.y, player, isWithScore)) return;
  Log::Warning("Try to steal an inexistant letter @ {0}:{1}", letter.x, letter.y);
  BuildLetter(letter, player);
}

void BoardLettersBuilder::DestroyLetter(CellContainer* cell) {
  // Detaches the tile before destroying it, so that the container does not keep a pointer to it.
  // An empty cell is left as it is.
  if (const LetterObject* letter = DetachLetter(cell)) Destroy(letter->object());
}

LetterObject* BoardLettersBuilder::LetterAt(int x, int y) const {
  const CellContainer* cell = GetContainer(x, y);
  return cell ? cell->letter() : nullptr;
}

CellContainer* BoardLettersBuilder::CheckedContainer(int x, int y) const {
  CellContainer* cell = GetContainer(x, y);
  if (!cell) Log::Warning("[BoardLettersBuilder] There is no cell @ {0}:{1}", x, y);
  return cell;
}

// Gives null without a log entry for a cell that the board does not have, which lets LetterAt
// probe freely; CheckedContainer adds the warning.
CellContainer* BoardLettersBuilder::GetContainer(int x, int y) const {
  const ICellBuilder* cell = boardBuilder_->GetCell(x, y);
  return cell ? tavlin::GetComponent<CellContainer>(cell->gameObject()) : nullptr;
}

}  // namespace tavlin

#include "moc_board_letters_builder.cpp"
