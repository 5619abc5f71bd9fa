/*
 * Describes the fixed side of a game: board layout, players, bet and game type. The enum name
 * tables also serve as range checks, since WriteField throws for a value at or beyond their size.
 * The schemas are nested, so a GameInfo is not a message by itself.
 */
#include "protocol/dto/game_info.h"

#include "protocol/pruvel/describe.h"

namespace tavlin::dto {

using pruvel::Nested;

// The array is static, so it outlives the call that returns its Names.
Names NamesOf(BoxTypeDto) {
  static constexpr const char* kNames[] = {"EMPTY", "STAR", "VORTEX"};
  return kNames;
}

// Six names allow the values 0 to 5.
Names NamesOf(BetTypeDto) {
  static constexpr const char* kNames[] = {"STANDARD_BET",   "PRO_BET",        "CRAZY_TIME_BET",
                                           "HAPPY_HOUR_BET", "MODE_SEVEN_BET", "FLASH_BET"};
  return kNames;
}

// Eight names allow 0 to 7; the byte sent is the enumerator's value, never the text.
Names NamesOf(GameTypeDto) {
  static constexpr const char* kNames[] = {"PASS_AND_PLAY", "RANDOM",      "FACEBOOK",
                                           "FRIEND_CODE",   "BET_AND_WIN", "PLAYER_CODE",
                                           "REMOTE_AI",     "FAKE_PLAYER"};
  return kNames;
}

constinit const Schema BoxDto::kSchema =
    Nested<BoxDto>("BoxDto", [](auto& o, auto field) { field(1, o.box); });

constinit const Schema ConfigurationDto::kSchema =
    Nested<ConfigurationDto>("ConfigurationDto", [](auto& o, auto field) {
      field(1, o.boxes);
      field(2, o.width);
      field(3, o.height);
    });

// The bet's own id comes last, as id 4, where BetConfDto has it as id 1.
constinit const Schema BetInfo::kSchema = Nested<BetInfo>("BetInfo", [](auto& o, auto field) {
  field(1, o.price);
  field(2, o.gain);
  field(3, o.type);
  field(4, o.id);
});

constinit const Schema PlayerInfoDto::kSchema =
    Nested<PlayerInfoDto>("PlayerInfoDto", [](auto& o, auto field) {
      field(1, o.name);
      field(2, o.color);
      field(3, o.picture);
      field(4, o.pictureMedium);
      field(5, o.publicId);
      field(6, o.level);
    });

// Several members also occur in GameDataResponseDto under other numbers, for example playerIndex,
// which is 9 here and 6 there. Change either list without regard to the other.
constinit const Schema GameInfo::kSchema = Nested<GameInfo>("GameInfo", [](auto& o, auto field) {
  field(1, o.id);
  field(2, o.boardConfig);
  field(3, o.totalPoints);
  field(4, o.type);
  field(5, o.locale);
  field(6, o.bet);
  field(7, o.player1);
  field(8, o.player2);
  field(9, o.playerIndex);
  field(10, o.owner);
  field(11, o.previousGameId);
  field(12, o.roomId);
  field(13, o.creationUnixTimestamp);
  field(14, o.amountSkipAvailable);
});

}  // namespace tavlin::dto
