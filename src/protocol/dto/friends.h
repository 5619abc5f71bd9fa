/*
 * Defines the replies that list, add and delete favourites, and the separate list of Facebook
 * friends. The two lists use different element types, with different names for the same sort of
 * data, such as `opponentLevel` and `level`.
 */
#pragma once

// The player's favourites.

#include "protocol/dto/trophies.h"
#include "protocol/dto/values.h"

namespace tavlin::dto {

/// A favourite, with the head-to-head score.
struct FriendsStatsListItemDto {
  QString opponentName;
  QString opponentPictureUrl;
  int opponentScore = 0;
  int playerScore = 0;
  QString publicId;
  int opponentLevel = 0;
  static const Schema kSchema;
};

struct FriendsStatsListResponseDto {
  List<FriendsStatsListItemDto> items;
  static const Schema kSchema;
};

struct AddFriendResponseDto {
  qint64 playerId = 0;
  QString friendId;
  static const Schema kSchema;
};

// Same fields as AddFriendResponseDto, yet a distinct type, so the two replies cannot be mixed up.
struct DeleteFriendResponseDto {
  qint64 playerId = 0;
  QString friendId;
  static const Schema kSchema;
};

struct FriendDto {
  QString name;
  QString picture;
  QString fbid;
  bool installed = false;
  QString publicId;
  int level = 0;
  // A default-constructed friend holds this value too, so it does not prove that a medal was
  // received.
  MedalTypeDto currentMedal = MedalTypeDto::MOST_ACTIVE;
  int level_deprecated = 0;
  static const Schema kSchema;
};

struct FacebookFriendsResponseDto {
  List<FriendDto> friends;
  static const Schema kSchema;
};

}  // namespace tavlin::dto
