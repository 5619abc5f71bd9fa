/*
 * Describes player profiles, opponents, suggestions and pictures, and names the blocked states.
 * The list messages hold one member each, at number 1. Opponents and suggestions look alike but
 * are described separately, with different member names, different numbers and a different kind of
 * schema.
 */
#include "protocol/dto/players.h"

#include "protocol/pruvel/describe.h"

namespace tavlin::dto {

using pruvel::Nested;
using pruvel::Root;

// Chosen by argument type alone; the value passed is ignored. The order of the strings is
// significant: NONE is at index 0, BLOCKED_BY_PLAYER at 1 and BLOCKED_BY_OPPONENT at 2.
Names NamesOf(PlayerBlockedStatusDto) {
  static constexpr const char* kNames[] = {"NONE", "BLOCKED_BY_PLAYER", "BLOCKED_BY_OPPONENT"};
  return kNames;
}

// Members 1 to 3 have the same names and numbers as in UserStatsResponseDto. From `level` to
// `medals` the names match again, but the numbers run from 11 to 17 here and from 22 to 28 there.
constinit const Schema PlayerProfileResponseDto::kSchema =
    Root<PlayerProfileResponseDto>("PlayerProfileResponseDto", 98473302, [](auto& o, auto field) {
      field(1, o.nbWonGames);
      field(2, o.nbLostGames);
      field(3, o.nbWonCoins);
      field(4, o.nbFriends);
      field(5, o.createUnixTimestamp);
      field(6, o.nbWonGamesAgainstHim);
      field(7, o.nbLostGamesAgainstHim);
      field(8, o.opponentPictureUrl);
      field(9, o.canBeFriends);
      field(10, o.areAlreadyFriends);
      field(11, o.level);
      field(12, o.score);
      field(13, o.scoreMinRange);
      field(14, o.scoreMaxRange);
      field(15, o.leagueCups);
      field(16, o.leagueLevel);
      field(17, o.medals);
      field(18, o.isPrivateAccount);
      field(19, o.blockedStatus);
      field(20, o.cupBadges);
    });

constinit const Schema BlockPlayerResponseDto::kSchema = Root<BlockPlayerResponseDto>(
    "BlockPlayerResponseDto", 2767675216, [](auto& o, auto field) { field(1, o.success); });

constinit const Schema OpponentDto::kSchema =
    Nested<OpponentDto>("OpponentDto", [](auto& o, auto field) {
      field(1, o.name);
      field(2, o.picture);
      field(3, o.publicId);
      field(4, o.level);
    });

constinit const Schema OpponentsHistoryResponseDto::kSchema = Root<OpponentsHistoryResponseDto>(
    "OpponentsHistoryResponseDto", 1413206496, [](auto& o, auto field) { field(1, o.opponents); });

// Since `facebookId` takes 1, `name`, `publicId` and `level` each sit one higher than in
// OpponentDto: 2, 4 and 5 against 1, 3 and 4. The picture member also differs in name,
// `pictureUrl` here and `picture` there.
constinit const Schema PlayerSuggestionDto::kSchema =
    Root<PlayerSuggestionDto>("PlayerSuggestionDto", 1319086010, [](auto& o, auto field) {
      field(1, o.facebookId);
      field(2, o.name);
      field(3, o.pictureUrl);
      field(4, o.publicId);
      field(5, o.level);
    });

constinit const Schema PlayerSuggestionsResponseDto::kSchema =
    Root<PlayerSuggestionsResponseDto>("PlayerSuggestionsResponseDto", 4061489104,
                                       [](auto& o, auto field) { field(1, o.suggestions); });

constinit const Schema PlayerPictureDto::kSchema =
    Root<PlayerPictureDto>("PlayerPictureDto", 664010210, [](auto& o, auto field) {
      field(1, o.picture);
      field(2, o.pictureMedium);
    });

}  // namespace tavlin::dto
