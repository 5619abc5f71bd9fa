#pragma once

#include "game_board/chat/i_chat_room.h"

namespace tavlin {

/// The latest messages of one game's chat, and who has blocked it.
class ChatRoom final : public IChatRoom {
 public:
  ChatRoom(QString roomId, qint64 userId, qint64 gameId, size_t maxMessageCount);

  QString RoomId() const override { return roomId_; }
  qint64 UserId() const override { return userId_; }
  qint64 GameId() const override { return gameId_; }

  bool CanUnblock() const override { return blockerUserIds_ == QList{userId_}; }
  bool IsBlocked() const override { return !blockerUserIds_.isEmpty() || IsBlockedByAdmin(); }
  bool IsBlockedByMe() const override { return blockerUserIds_.contains(userId_); }
  bool IsBlockedByOpponent() const override;
  bool IsBlockedByAdmin() const override { return !blockedByAdmin_.isEmpty(); }
  bool AmIBlockedByAdmin() const override { return blockedByAdmin_.contains(userId_); }
  bool SetBlockers(const QList<qint64>& blockerIds,
                   const std::optional<QList<qint64>>& byAdminBlockedIds) override;

  qint64 LastMessageId() const override;
  const ChatMessages& Messages() const override { return messages_; }
  void SortMessages() override;

  /// False for a message that the room holds already. A room that overflows drops its oldest.
  bool AddMessage(const ChatMessagePtr& message, bool sort, bool dispatchEvent);
  void AddMessages(ChatMessages messages, bool purgeBefore);
  /// Gives a message that was sent its id. True when a fetch had brought a copy of it meanwhile,
  /// which is dropped.
  bool Accept(ChatMessage& message, qint64 id);
  /// Drops up to `count` of the oldest messages, but none that the player may still resend.
  void Purge(int count);
  void Clear() { messages_.clear(); }

 private:
  bool InsertMsg(const ChatMessagePtr& message);

  QString roomId_;
  qint64 userId_;
  qint64 gameId_;
  size_t maxMessageCount_;
  ChatMessages messages_;
  QList<qint64> blockerUserIds_;
  QList<qint64> blockedByAdmin_;
};

}  // namespace tavlin
