/*
 * Reads the statistics of the local player's friends, and adds, deletes or blocks an opponent. The
 * three changes differ only in path and reply type: each names the local player and the opponent
 * and goes through Once, so repeating one for the same opponent while it is being tried sends
 * nothing new. Reading has no request key and is the only one to return its request.
 */
#include "protocol/dto/friends.h"
#include "protocol/dto/players.h"
#include "server_client/operations/operation_support.h"
#include "server_client/operations/svc_network_services.h"

namespace tavlin {

using namespace operations;

RequestPtr SvcNetworkServices::GetFriendsUserStats(
    bool show_spinner, OnSuccess<dto::FriendsStatsListResponseDto> on_success,
    OnServiceError on_error) {
  // Only the spinner depends on show_spinner; the request and its callbacks are the same for a
  // silent refresh.
  return Get(CC::FRIENDS_STATS_PLAYER_PATH, {LocalPlayerId()}, std::move(on_success),
             std::move(on_error), show_spinner ? kSpinnerHiddenAtOnce : kNoSpinner);
}

void SvcNetworkServices::NewFriend(const QString& opponent_id,
                                   OnSuccess<dto::AddFriendResponseDto> on_success,
                                   OnServiceError on_error) {
  Get(CC::FRIEND_ADD, Once({LocalPlayerId(), {CC::OPPONENT_ID_PARAMETER_KEY, opponent_id}}),
      std::move(on_success), std::move(on_error));
}

void SvcNetworkServices::DeleteFriend(const QString& opponent_id,
                                      OnSuccess<dto::DeleteFriendResponseDto> on_success,
                                      OnServiceError on_error) {
  // The opponent is part of what names the act, so deletions of two different friends run side by
  // side.
  Get(CC::FRIEND_DELETE, Once({LocalPlayerId(), {CC::OPPONENT_ID_PARAMETER_KEY, opponent_id}}),
      std::move(on_success), std::move(on_error));
}

void SvcNetworkServices::BlackListFriend(const QString& opponent_id,
                                         OnSuccess<dto::BlockPlayerResponseDto> on_success,
                                         OnServiceError on_error) {
  Get(CC::FRIEND_BLACKLIST, Once({LocalPlayerId(), {CC::OPPONENT_ID_PARAMETER_KEY, opponent_id}}),
      std::move(on_success), std::move(on_error));
}

}  // namespace tavlin
