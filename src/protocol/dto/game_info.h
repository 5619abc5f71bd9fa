/*
 * GameInfo gathers the board, the bet and both players through Ref, beside its own plain values.
 * The enums and the board records also serve other code: board_layout builds a ConfigurationDto
 * from them, and the game list reuses the bet and game types.
 */
#pragma once

// What stays the same throughout a game: its board, its bet and its players.

#include "protocol/dto/values.h"

namespace tavlin::dto {

// BoxAt returns EMPTY for a cell that is neither a star nor a vortex.
enum class BoxTypeDto : std::uint8_t { EMPTY, STAR, VORTEX };
// Overload resolution picks the function by the enum type of its argument, so each enum needs its
// own.
Names NamesOf(BoxTypeDto);

enum class BetTypeDto : std::uint8_t {
  STANDARD_BET,
  PRO_BET,
  CRAZY_TIME_BET,
  HAPPY_HOUR_BET,
  MODE_SEVEN_BET,
  FLASH_BET
};
Names NamesOf(BetTypeDto);

enum class GameTypeDto : std::uint8_t {
  PASS_AND_PLAY,
  RANDOM,
  FACEBOOK,
  FRIEND_CODE,
  BET_AND_WIN,
  PLAYER_CODE,
  REMOTE_AI,
  FAKE_PLAYER
};
Names NamesOf(GameTypeDto);

struct BoxDto {
  BoxTypeDto box = BoxTypeDto::EMPTY;
  static const Schema kSchema;
};

// board_layout fills `width` and `height` by designated initialisers, which must follow the
// declaration order. For its board of 9 by 9 it adds 81 boxes.
struct ConfigurationDto {
  List<BoxDto> boxes;
  int width = 0;
  int height = 0;
  static const Schema kSchema;
};

struct BetInfo {
  int price = 0;
  int gain = 0;
  BetTypeDto type = BetTypeDto::STANDARD_BET;
  QString id;
  static const Schema kSchema;
};

struct PlayerInfoDto {
  QString name;
  QString color;
  QString picture;
  QString pictureMedium;
  QString publicId;
  int level = 0;
  static const Schema kSchema;
};

struct GameInfo {
  qint64 id = 0;
  Ref<ConfigurationDto> boardConfig;
  int totalPoints = 0;
  GameTypeDto type = GameTypeDto::PASS_AND_PLAY;
  QString locale;
  Ref<BetInfo> bet;
  Ref<PlayerInfoDto> player1;
  Ref<PlayerInfoDto> player2;
  int playerIndex = 0;  ///< The local player's seat: 0 is `player1`.
  bool owner = false;
  qint64 previousGameId = 0;
  QString roomId;  ///< The chat room.
  qint64 creationUnixTimestamp = 0;
  int amountSkipAvailable = 0;
  static const Schema kSchema;
};

}  // namespace tavlin::dto
