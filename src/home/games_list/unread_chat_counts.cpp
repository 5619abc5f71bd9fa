#include "home/games_list/unread_chat_counts.h"

#include "engine/core/wiring.h"
#include "foundation/model/app_context.h"
#include "protocol/dto/chat.h"
#include "protocol/dto/game_list.h"
#include "server_client/network/error_response_handler.h"
#include "server_client/operations/svc_network_services.h"

namespace tavlin {

void UnreadChatCounts::RefreshChatBadge(const dto::ListGameResponseDto& games) {
  ++round_;
  roomsToQuery_.clear();
  counts_.clear();
  for (const auto* list : {&games.yourMoves, &games.theirMoves}) {
    for (const auto& game : list->NonNull()) {
      if (!game->roomId.isEmpty()) roomsToQuery_ << game->roomId;
    }
  }
  ContinueRefreshChatBadge();
}

void UnreadChatCounts::ContinueRefreshChatBadge() {
  QStringList batch;
  while (batch.size() < DefaultChatCount && !roomsToQuery_.isEmpty())
    batch << roomsToQuery_.takeLast();

  // An answer of an earlier round would end this one with only some of the rooms counted.
  const auto onReply =
      [this, round = round_](const std::shared_ptr<dto::ChatUnreadMessageCountResponseDto>& reply) {
        if (round == round_) OnRefreshBadgesSuccess(*reply);
      };
  const auto onError = [](const std::shared_ptr<dto::ErrorResponseDto>& error) {
    Wiring::Get<IErrorResponseHandler>().HandleError(error);
  };
  SvcNetworkServices::GetChatUnreadMsgCount(AppContext::Instance().LocalPlayerId(), batch,
                                            Weak(this, onReply), Weak(this, onError));
}

void UnreadChatCounts::OnRefreshBadgesSuccess(const dto::ChatUnreadMessageCountResponseDto& reply) {
  for (const auto& room : reply.count.NonNull()) {
    if (!room->roomId.isEmpty() && !counts_.contains(room->roomId))
      counts_[room->roomId] = room->count;
  }
  if (roomsToQuery_.isEmpty()) {
    OnCounted(std::exchange(counts_, {}));
  } else {
    ContinueRefreshChatBadge();
  }
}

}  // namespace tavlin
