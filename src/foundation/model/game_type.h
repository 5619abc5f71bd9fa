#pragma once

#include <QString>

#include <span>

namespace tavlin {

/// The client's kinds of game. The first two are numbered the other way round on the wire.
enum class GameType {
  RANDOM,
  PASS_AND_PLAY,
  FACEBOOK,
  FRIEND_CODE,
  BET_AND_WIN,
  PLAYER_CODE,
  REMOTE_AI,
  FAKE_PLAYER
};

std::span<const char* const> NamesOf(GameType);
QString ToString(GameType value);

}  // namespace tavlin
