#pragma once

#include "engine/core/event.h"
#include "foundation/colors/player_color.h"
#include "protocol/dto/game.h"

namespace tavlin {

/// The game being shown, into which the server's later answers are merged.
class GameContext {
 public:
  explicit GameContext(dto::Ref<dto::GameDataWithReplayResponseDto> game);

  /// -1 without game information.
  qint64 GameId() const;
  EPlayerColor PlayerColor() const;
  EPlayerColor OpponentColor() const;

  /// Takes the answer to a move when its state is newer than the one kept. Like the overload below
  /// it refuses one that lacks its game information or its new state.
  bool PushNewData(const dto::PlayWord2ResponseDto& answer);
  /// Takes a game that was loaded again, whatever its version.
  bool PushNewData(const dto::GameDataWithReplayResponseDto& answer);

  dto::Ref<dto::GameDataWithReplayResponseDto> GameDto;
  /// An answer was taken: whatever shows the game's state may have to say something else.
  Event<> OnDataChanged;

 private:
  dto::Ref<dto::PlayerInfoDto> player_;
  dto::Ref<dto::PlayerInfoDto> opponent_;
};

}  // namespace tavlin
