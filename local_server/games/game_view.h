#pragma once

#include "local_server/world/world.h"
#include "protocol/dto/game.h"
#include "protocol/dto/game_list.h"
#include "protocol/dto/moves.h"
#include "protocol/dto/replay.h"

namespace tavlin::server {

/// Empty for a game without a second person in it.
QString RoomId(const Game& game);

/// One game as one of its players gets to see it, in each of the protocol's forms.
class GameView {
 public:
  /// `end_seen` tells that the viewer had been told of the game's end before this request, so
  /// that its gain is no news to them.
  GameView(World& world, Game game, int64_t viewer, bool end_seen = false);

  dto::GameDataResponseDto Created() const;
  dto::GameDataWithReplayResponseDto Loaded() const;
  dto::PlayWord2ResponseDto Played() const;
  dto::ListGameItemDto Listed() const;
  dto::GameReplayResponseDto Replay() const;

  /// Both show the best move, and are empty when there is none.
  dto::GameHintResponseDto Hint() const;
  dto::GameAutoPlayResponseDto AutoPlay() const;

 private:
  bool IsViewersTurn() const { return game_.seats[game_.position.active].player == viewer_.id; }
  Tiles BestTiles() const;
  dto::PlayerInfoDto PlayerInfo(int seat) const;
  dto::GameInfo Info() const;
  dto::GameStateDto Status() const;
  dto::NewGameState NewState() const;
  dto::List<dto::PostPlayAction> PostPlayActions() const;
  dto::GameFinishedDto Finished() const;

  World& world_;
  Game game_;
  Player viewer_;
  int seat_;
  bool end_seen_;
};

}  // namespace tavlin::server
