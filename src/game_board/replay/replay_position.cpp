/*
 * Rebuilds the state of a game at a given step by applying the earlier steps, one after another,
 * to the start state, without any animation. Before drives this through Apply, which lays letters,
 * changes owners, follows resets and then takes over the scores and the next player. The functions
 * at the end read players, kind of game and scores straight from the replay.
 */
#include "game_board/replay/replay_position.h"

#include <ranges>

#include "engine/core/log.h"
#include "game_board/letters/present.h"
#include "protocol/dto/game_events.h"

namespace tavlin {

namespace {

void Lay(ReplayPosition& position, const dto::LetterDto& letter) {
  // Searches from the right, as RemovePendingLetter does on the visible rack, so that both lose
  // the same one of two equal letters.
  const auto tile = std::find_if(position.rack.rbegin(), position.rack.rend(),
                                 [&](const auto& held) { return held->value == letter.character; });
  if (tile == position.rack.rend()) {
    Log::Warning("Cannot find letter {0} in rack", letter.character);
  } else {
    // `base()` points one past the tile found. In a rack A, B, A the last A is found, `base()` is
    // the end, and one back from it is index 2. A letter missing from the rack is still laid on
    // the board.
    position.rack.erase(std::prev(tile.base()));
  }
  position.board.push_back(
      dto::BoardLetterDto{letter.character, letter.x, letter.y, position.active});
}

void Steal(ReplayPosition& position, const dto::LetterDto& letter) {
  for (const auto& tile : position.board | std::views::reverse) {
    // A cell can hold several entries. The newest one that is not yet the active player's changes
    // hands, and older ones below it keep their owner.
    if (tile->x != letter.x || tile->y != letter.y || tile->owner == position.active) continue;
    tile->owner = position.active;
    return;
  }
  Log::Warning("Cannot find letter {0} {1} {2} in board", letter.character, letter.x, letter.y);
}

void Apply(ReplayPosition& position, const dto::GameReplayStepResponseDto& step) {
  const dto::DeltaGameState& delta = step.delta.OrEmpty();
  // Laying and stealing both credit `position.active`, which is why the turn passes at the very
  // end.
  for (const auto& letter : Present(delta.pendingLetters)) Lay(position, *letter);
  for (const auto& letter : Present(delta.stolenLetters)) Steal(position, *letter);

  auto drawn = Present(delta.newLetters);
  for (const auto& event : delta.events) {
    // Events come after the letters, so a board reset also sweeps away what this step has laid.
    if (event.Is<dto::BoardResetedDto>()) position.board.clear();
    if (const auto reset = event.As<dto::RackResetedDto>()) {
      position.rack.clear();
      // The reset's rack takes the place of `newLetters` and is not added to it: two tiles held,
      // three drawn and a reset to seven leave seven.
      drawn = Present(reset->rack);
    }
  }
  position.rack.insert(position.rack.end(), drawn.begin(), drawn.end());
  position.scores = ScoresAfter(step);
  position.active = step.newState.OrEmpty().activePlayer;
}

}  // namespace

ReplayPosition ReplayPosition::Before(const dto::GameReplayResponseDto& replay, int step) {
  const auto& start = replay.startState.OrEmpty();
  ReplayPosition position{.rack = Present(start.rack), .active = start.activePlayerIndex};
  // Step 0 applies nothing and gives the start position; step 3 applies steps 0 to 2. A number
  // beyond the last step gives the final position, since `take` stops at the end.
  for (const auto& played : replay.steps | std::views::take(step)) {
    Apply(position, played.OrEmpty());
  }
  return position;
}

dto::GameTypeDto KindOf(const dto::GameReplayStartStateResponseDto& start) {
  using enum dto::GameTypeDto;
  // This test has to come first: two empty ids are equal and would otherwise pass for
  // PASS_AND_PLAY.
  if (start.player1PublicId.isEmpty() || start.player2PublicId.isEmpty()) return REMOTE_AI;
  return start.player1PublicId == start.player2PublicId ? PASS_AND_PLAY : BET_AND_WIN;
}

dto::GameInfo GameInfoOf(const dto::GameReplayResponseDto& replay,
                         std::optional<dto::GameTypeDto> kind) {
  const auto& start = replay.startState.OrEmpty();
  return {.totalPoints = start.totalPoints,
          .type = kind.value_or(KindOf(start)),
          .player1 = dto::PlayerInfoDto{start.player1Name,
                                        start.player1Color,
                                        start.player1Picture,
                                        {},
                                        start.player1PublicId,
                                        start.player1EloLevel},
          .player2 = dto::PlayerInfoDto{start.player2Name,
                                        start.player2Color,
                                        start.player2Picture,
                                        {},
                                        start.player2PublicId,
                                        start.player2EloLevel},
          .playerIndex = start.playerIndex};
}

std::array<dto::PlayerScoreDto, 2> ScoresAfter(const dto::GameReplayStepResponseDto& step) {
  const dto::NewGameState& state = step.newState.OrEmpty();
  return {state.player1.OrEmpty(), state.player2.OrEmpty()};
}

std::array<dto::PlayerScoreDto, 2> FinalScores(const dto::GameReplayResponseDto& replay) {
  // Requires at least one step, as `back()` on an empty list is undefined.
  return ScoresAfter(replay.steps.back().OrEmpty());
}

}  // namespace tavlin
