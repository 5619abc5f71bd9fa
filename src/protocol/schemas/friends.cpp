/*
 * Covers friend lists, scores against friends, and the replies to adding or removing one. The
 * constinit schemas are set up at compile time, so they are ready before any dynamic
 * initialization runs.
 */
#include "protocol/dto/friends.h"

#include "protocol/pruvel/describe.h"

namespace tavlin::dto {

using pruvel::Nested;
using pruvel::Root;

// Despite being a list item it has a root id, so it can also be sent as a message of its own.
constinit const Schema FriendsStatsListItemDto::kSchema =
    Root<FriendsStatsListItemDto>("FriendsStatsListItemDto", 239510724, [](auto& o, auto field) {
      field(1, o.opponentName);
      field(2, o.opponentPictureUrl);
      field(3, o.opponentScore);
      field(4, o.playerScore);
      field(5, o.publicId);
      field(6, o.opponentLevel);
    });

constinit const Schema FriendsStatsListResponseDto::kSchema = Root<FriendsStatsListResponseDto>(
    "FriendsStatsListResponseDto", 2769492182, [](auto& o, auto field) { field(1, o.items); });

constinit const Schema AddFriendResponseDto::kSchema =
    Root<AddFriendResponseDto>("AddFriendResponseDto", 3082986975, [](auto& o, auto field) {
      field(1, o.playerId);
      field(2, o.friendId);
    });

// Same layout as AddFriendResponseDto; the root id alone separates an added friend from a deleted
// one.
constinit const Schema DeleteFriendResponseDto::kSchema =
    Root<DeleteFriendResponseDto>("DeleteFriendResponseDto", 36942293, [](auto& o, auto field) {
      field(1, o.playerId);
      field(2, o.friendId);
    });

constinit const Schema FriendDto::kSchema = Nested<FriendDto>("FriendDto", [](auto& o, auto field) {
  field(1, o.name);
  field(2, o.picture);
  field(3, o.fbid);
  field(4, o.installed);
  field(5, o.publicId);
  field(6, o.level);
  field(7, o.currentMedal);
  // Ids need not be consecutive, only unique within the type and below 255, the end marker. Both
  // level and level_deprecated keep a number of their own.
  field(22, o.level_deprecated);
});

constinit const Schema FacebookFriendsResponseDto::kSchema = Root<FacebookFriendsResponseDto>(
    "FacebookFriendsResponseDto", 3481997967, [](auto& o, auto field) { field(1, o.friends); });

}  // namespace tavlin::dto
