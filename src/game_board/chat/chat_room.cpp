/*
 * Keeps a room's messages sorted by id, with unsent ones in front, and tracks who has blocked the
 * chat. Single messages and batches both pass through InsertMsg, which refuses duplicates, and
 * then through the size limit. Accept later turns an unsent message into a sent one in place.
 */
#include "game_board/chat/chat_room.h"

#include <algorithm>

#include "engine/core/log.h"

namespace tavlin {

ChatRoom::ChatRoom(QString roomId, qint64 userId, qint64 gameId, size_t maxMessageCount)
    : roomId_(std::move(roomId)),
      userId_(userId),
      gameId_(gameId),
      maxMessageCount_(maxMessageCount) {}

bool ChatRoom::IsBlockedByOpponent() const {
  // An id of 0 does not count as an opponent.
  return std::ranges::any_of(blockerUserIds_, [&](qint64 id) { return id != 0 && id != userId_; });
}

bool ChatRoom::SetBlockers(const QList<qint64>& blockerIds,
                           const std::optional<QList<qint64>>& byAdminBlockedIds) {
  // Without a list from the caller the known one stays, so a change of the other blockers does not
  // lift an admin's block.
  const QList<qint64> byAdmin = byAdminBlockedIds.value_or(blockedByAdmin_);
  if (blockerIds == blockerUserIds_ && byAdmin == blockedByAdmin_) return false;
  blockerUserIds_ = blockerIds;
  blockedByAdmin_ = byAdmin;
  onBlockedStatusChanged(*this, IsBlocked());
  return true;
}

qint64 ChatRoom::LastMessageId() const {
  // Searched from the back, where sorting puts the highest id; unsent messages are passed over.
  const auto last = std::find_if(messages_.rbegin(), messages_.rend(),
                                 [](const auto& message) { return message->Id > 0; });
  return last == messages_.rend() ? ChatMessage::IDNone : (*last)->Id;
}

// Stable, because unsent messages all have the id -1 and would otherwise change places among
// themselves.
void ChatRoom::SortMessages() { std::ranges::stable_sort(messages_, {}, &ChatMessage::Id); }

bool ChatRoom::AddMessage(const ChatMessagePtr& message, bool sort, bool dispatchEvent) {
  constexpr int kPurgeCount = 10;
  if (!InsertMsg(message)) return false;
  if (sort) SortMessages();
  if (dispatchEvent) onNewMessage(*this, message);
  // Follows the event, so listeners are told while the message is still held. With a limit of 100,
  // the 101st message leaves 91 if at least ten are sent ones.
  if (messages_.size() > maxMessageCount_) Purge(kPurgeCount);
  return true;
}

void ChatRoom::AddMessages(ChatMessages messages, bool purgeBefore) {
  // Returns before the clearing, so an empty batch leaves the room as it was.
  if (messages.empty()) return;
  if (purgeBefore) Clear();
  std::ranges::sort(messages, [](const auto& a, const auto& b) { return a->CompareTo(*b) < 0; });

  ChatMessages added;
  for (const auto& message : messages) {
    if (AddMessage(message, /*sort=*/false, /*dispatchEvent=*/false)) added.push_back(message);
  }
  SortMessages();
  // One event for the whole batch, listing what was new; the list is empty if the room held
  // everything.
  onNewMessageList(*this, added);
}

bool ChatRoom::Accept(ChatMessage& message, qint64 id) {
  const auto isCopy = [&](const auto& held) { return !held->IsUnsent() && held->Id == id; };
  // Has to come before the id is assigned, or the message itself would match and be erased.
  const bool hadCopy = std::erase_if(messages_, isCopy) > 0;
  message.Id = id;
  SortMessages();
  return hadCopy;
}

void ChatRoom::Purge(int count) {
  // Unsent messages are tested first and so do not use up the count. Erasing runs from the front,
  // where the lowest ids stand in a sorted room.
  std::erase_if(messages_,
                [&](const auto& message) { return !message->IsUnsent() && count-- > 0; });
}

bool ChatRoom::InsertMsg(const ChatMessagePtr& message) {
  const auto isSame = [&](const ChatMessagePtr& held) {
    // Unsent messages are told apart by pointer, since their shared id would make a second one
    // look like a duplicate.
    return held == message || (!held->IsUnsent() && held->Id == message->Id);
  };
  if (std::ranges::any_of(messages_, isSame)) {
    Log::Info("message {0} already into the room", message->ToString());
    return false;
  }
  messages_.push_back(message);
  return true;
}

}  // namespace tavlin
