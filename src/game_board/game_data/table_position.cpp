/*
 * Rebuilds the table from the old state and the delta, while scores and stars come straight from
 * the new state. A reset of the board or the rack replaces what was there before.
 */
#include "game_board/game_data/table_position.h"

namespace tavlin {

TablePosition TablePosition::Of(const GameData& game) {
  const dto::OldGameState& before = game.oldState.OrEmpty();
  const dto::DeltaGameState& delta = game.delta.OrEmpty();
  const dto::PlayerScoreDto& first = game.newState.OrEmpty().player1.OrEmpty();
  const dto::PlayerScoreDto& second = game.newState.OrEmpty().player2.OrEmpty();
  TablePosition position{.scores = {first.score, second.score}, .stars = {first.star, second.star}};

  if (!delta.events.Find<dto::BoardResetedDto>()) {
    for (const auto& letter : before.board.NonNull()) {
      position.board[{letter->x, letter->y}] = {letter->character, letter->owner};
    }
    // Comes after the old board so that a stolen letter's entry is overwritten with its new owner.
    for (const auto* won : {&delta.pendingLetters, &delta.stolenLetters}) {
      for (const auto& letter : won->NonNull()) {
        position.board[{letter->x, letter->y}] = {letter->character, OldActivePlayer(game)};
      }
    }
  }

  const auto add_to_rack = [&](const dto::List<dto::CharacterDto>& letters) {
    for (const auto& letter : letters.NonNull()) position.rack << letter->value;
  };
  if (const auto reset = delta.events.Find<dto::RackResetedDto>()) {
    add_to_rack(reset->rack);
  } else {
    add_to_rack(before.rack);
    add_to_rack(delta.newLetters);
  }
  // The order of letters in a rack must not matter when two positions are compared.
  position.rack.sort();
  return position;
}

}  // namespace tavlin
