#pragma once

#include <array>
#include <optional>

#include "protocol/dto/game_info.h"
#include "protocol/dto/replay.h"

namespace tavlin {

/// A replayed game between two steps. The server sends only the start and the changes.
struct ReplayPosition {
  /// Folds the steps before `step` into the start; a step beyond the last gives the end.
  static ReplayPosition Before(const dto::GameReplayResponseDto& replay, int step);

  dto::List<dto::BoardLetterDto> board;
  dto::List<dto::CharacterDto> rack;
  /// By seat.
  std::array<dto::PlayerScoreDto, 2> scores;
  int active = 0;
};

/// The kind of game that a replay shows, which the server does not name: the computer's seat has
/// no public id, and both seats of a game on one device are its owner's. Any other is a bet. A
/// deleted account has no public id either, so a kind known from elsewhere comes first.
dto::GameTypeDto KindOf(const dto::GameReplayStartStateResponseDto& start);
/// The players and the target of a replay, in the form that the score panels take, of the `kind`
/// of game when it is known.
dto::GameInfo GameInfoOf(const dto::GameReplayResponseDto& replay,
                         std::optional<dto::GameTypeDto> kind = std::nullopt);
/// By seat.
std::array<dto::PlayerScoreDto, 2> ScoresAfter(const dto::GameReplayStepResponseDto& step);
/// The replay must have a step.
std::array<dto::PlayerScoreDto, 2> FinalScores(const dto::GameReplayResponseDto& replay);

}  // namespace tavlin
