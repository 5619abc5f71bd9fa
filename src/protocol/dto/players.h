/*
 * Holds what the server says about players as plain data: the list replies wrap smaller structs,
 * whose entries may be null, and a member that the message leaves out keeps the default given
 * here.
 */
#pragma once

// Profiles, pictures, recent opponents and suggested ones.

#include "protocol/dto/trophies.h"
#include "protocol/dto/values.h"

namespace tavlin::dto {

// The wire carries a member's position, so byte 2 reads as BLOCKED_BY_OPPONENT; reordering changes
// what messages mean, and NamesOf must list the names in the same order.
enum class PlayerBlockedStatusDto : std::uint8_t { NONE, BLOCKED_BY_PLAYER, BLOCKED_BY_OPPONENT };
Names NamesOf(PlayerBlockedStatusDto);

/// Another player, as seen by the local one.
struct PlayerProfileResponseDto {
  int nbWonGames = 0;
  int nbLostGames = 0;
  int nbWonCoins = 0;
  int nbFriends = 0;
  // An int member would fail the decode of a value written as a long.
  qint64 createUnixTimestamp = 0;
  int nbWonGamesAgainstHim = 0;
  int nbLostGamesAgainstHim = 0;
  QString opponentPictureUrl;
  bool canBeFriends = false;
  bool areAlreadyFriends = false;
  int level = 0;
  int score = 0;
  int scoreMinRange = 0;
  int scoreMaxRange = 0;
  List<LeagueCupDto> leagueCups;
  int leagueLevel = 0;
  List<MedalDto> medals;
  bool isPrivateAccount = false;
  PlayerBlockedStatusDto blockedStatus = PlayerBlockedStatusDto::NONE;
  List<CupBadgeDto> cupBadges;
  static const Schema kSchema;
};

struct BlockPlayerResponseDto {
  bool success = false;
  static const Schema kSchema;
};

struct OpponentDto {
  QString name;
  QString picture;
  QString publicId;
  int level = 0;
  static const Schema kSchema;
};

struct OpponentsHistoryResponseDto {
  List<OpponentDto> opponents;
  static const Schema kSchema;
};

struct PlayerSuggestionDto {
  QString facebookId;
  QString name;
  QString pictureUrl;
  QString publicId;
  int level = 0;
  static const Schema kSchema;
};

struct PlayerSuggestionsResponseDto {
  List<PlayerSuggestionDto> suggestions;
  static const Schema kSchema;
};

struct PlayerPictureDto {
  QString picture;
  QString pictureMedium;
  static const Schema kSchema;
};

}  // namespace tavlin::dto
