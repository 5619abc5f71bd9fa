/*
 * Holds a chat message, its sending status and its place in the order of a room. A fetched message
 * brings the server's id, while one written here keeps IDNone until it is accepted.
 */
#include "game_board/chat/chat_message.h"

#include "engine/core/format.h"
#include "foundation/model/app_context.h"
#include "protocol/dto/chat.h"
#include "server_client/operations/svc_network_services.h"

namespace tavlin {

ChatMessage::ChatMessage(const dto::ChatMessageDto& fetched)
    : Id(fetched.id), UserId(fetched.userId), Timestamp(fetched.time), Content(fetched.content) {}

ChatMessage::ChatMessage(qint64 userId, qint64 timestamp, QString content)
    : UserId(userId),
      Timestamp(timestamp),
      Content(std::move(content)),
      RequestKey(NewRequestKey()) {}

bool ChatMessage::IsCurrentUser() const { return UserId == AppContext::Instance().LocalUserId(); }

void ChatMessage::SetStatus(ChatMessageStatus status) {
  status_ = status;
  OnStatusChanged(status);
  // Tests the field and not the argument, so a status that a listener set during the announcement
  // is kept.
  if (status_ == ChatMessageStatus::SENT) status_ = ChatMessageStatus::NONE;
}

std::strong_ordering ChatMessage::CompareTo(const ChatMessage& other) const {
  // Unsent messages share the id -1, so their times decide, with the operands swapped: time 200
  // comes before time 100. Against a sent message, -1 is below its positive id.
  return IsUnsent() && other.IsUnsent() ? other.Timestamp <=> Timestamp : Id <=> other.Id;
}

QString ChatMessage::ToString() const {
  return Format("Id: {0}, Timestamp: {1}, UserId: {2}, Content: {3}", Id, Timestamp, UserId,
                Content);
}

}  // namespace tavlin
