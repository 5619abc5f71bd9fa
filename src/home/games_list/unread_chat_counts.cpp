/*
 * Collects unread chat counts from the server and reports them through OnCounted. A full refresh
 * gathers the rooms of both game lists and asks for them batch after batch, reporting once at the
 * end, while CountAgain asks for a single room at any time. Both go through Ask, which numbers
 * each request, and Newest uses those numbers to drop counts that a later request has overtaken.
 */
#include "home/games_list/unread_chat_counts.h"

#include "engine/core/wiring.h"
#include "foundation/model/app_context.h"
#include "protocol/dto/chat.h"
#include "protocol/dto/game_list.h"
#include "server_client/network/error_response_handler.h"
#include "server_client/operations/svc_network_services.h"

namespace tavlin {

void UnreadChatCounts::RefreshChatBadge(const dto::ListGameResponseDto& games) {
  // Marks answers still on their way for an earlier round as outdated, before the shared lists are
  // cleared for the new one.
  ++round_;
  roomsToQuery_.clear();
  counts_.clear();
  answeredBy_.clear();
  for (const auto* list : {&games.yourMoves, &games.theirMoves}) {
    for (const auto& game : list->NonNull()) {
      if (!game->roomId.isEmpty()) roomsToQuery_ << game->roomId;
    }
  }
  ContinueRefreshChatBadge();
}

void UnreadChatCounts::CountAgain(const QString& roomId, std::function<void()> failed) {
  Ask(
      {roomId},
      [this](const CountsByRoom& counts, int request) {
        QHash<QString, int> answeredBy;
        for (const QString& room : counts.keys()) answeredBy[room] = request;
        OnCounted(Newest(counts, answeredBy));
      },
      std::move(failed));
}

void UnreadChatCounts::ContinueRefreshChatBadge() {
  QStringList batch;
  // Takes rooms from the end of the list: 70 rooms go out as 32, 32 and 6. The next batch is
  // requested only after the previous answer.
  while (batch.size() < DefaultChatCount && !roomsToQuery_.isEmpty())
    batch << roomsToQuery_.takeLast();
  if (batch.isEmpty()) return;

  // An answer of an earlier round would end this one with only some of the rooms counted.
  Ask(batch,
      [this, round = round_](const CountsByRoom& counts, int request) {
        if (round != round_) return;
        for (const auto& [room, count] : counts.asKeyValueRange()) {
          counts_[room] = count;
          answeredBy_[room] = request;
        }
        if (!roomsToQuery_.isEmpty()) return ContinueRefreshChatBadge();
        OnCounted(Newest(std::exchange(counts_, {}), std::exchange(answeredBy_, {})));
      },
      {});
}

void UnreadChatCounts::Ask(const QStringList& rooms, Answer answer, std::function<void()> failed) {
  const int request = ++requests_;
  // Noted when asking and not when answered, so that an older request still under way is already
  // known to be overtaken.
  for (const QString& room : rooms) askedBy_[room] = request;

  const auto onReply = [rooms, request, answer = std::move(answer)](const Reply& reply) {
    CountsByRoom counts;
    for (const auto& room : reply->count.NonNull()) {
      // Rooms that were not asked about are ignored, and if a room is listed twice its first count
      // stands.
      if (rooms.contains(room->roomId) && !counts.contains(room->roomId))
        counts[room->roomId] = room->count;
    }
    for (const QString& room : rooms) {
      // An explicit 0 tells listeners to clear a badge; a room that is absent from the result
      // tells them nothing.
      if (!counts.contains(room)) counts[room] = 0;
    }
    answer(counts, request);
  };
  const auto onError =
      [failed = std::move(failed)](const std::shared_ptr<dto::ErrorResponseDto>& error) {
        Wiring::Get<IErrorResponseHandler>().HandleError(error);
        if (failed) failed();
      };
  SvcNetworkServices::GetChatUnreadMsgCount(AppContext::Instance().LocalPlayerId(), rooms,
                                            Weak(this, onReply), Weak(this, onError));
}

auto UnreadChatCounts::Newest(CountsByRoom counts, const QHash<QString, int>& answeredBy)
    -> CountsByRoom {
  counts.removeIf([&](const auto& room) {
    const int latest = askedBy_.value(room.key());
    // If request 4 and then request 5 ask about a room, answer 4 finds 5 here and is dropped, and
    // answer 5 is reported. Should 5 arrive first, its entry is removed, and answer 4 then finds
    // the default 0, which is no request's number because they start at 1.
    if (latest != answeredBy.value(room.key())) return true;
    askedBy_.remove(room.key());
    return false;
  });
  return counts;
}

}  // namespace tavlin
