#pragma once

#include <QList>

#include <optional>

#include "game_board/chat/chat_message.h"

namespace tavlin {

/// A chat room as the screens see it.
class IChatRoom {
 public:
  virtual ~IChatRoom() = default;

  Event<IChatRoom&, const ChatMessagePtr&> onNewMessage;
  /// The messages of a fetch that the room did not hold yet; possibly none.
  Event<IChatRoom&, const ChatMessages&> onNewMessageList;
  Event<IChatRoom&, bool> onBlockedStatusChanged;

  /// Empty in the placeholder room, which stands for "no chat".
  virtual QString RoomId() const = 0;
  /// The local user's, when the room was made.
  virtual qint64 UserId() const = 0;
  virtual qint64 GameId() const = 0;

  virtual bool CanUnblock() const = 0;
  virtual bool IsBlocked() const = 0;
  virtual bool IsBlockedByMe() const = 0;
  virtual bool IsBlockedByOpponent() const = 0;
  virtual bool IsBlockedByAdmin() const = 0;
  virtual bool AmIBlockedByAdmin() const = 0;

  /// -1 while the server has accepted none.
  virtual qint64 LastMessageId() const = 0;
  virtual const ChatMessages& Messages() const = 0;

  virtual void SortMessages() = 0;
  /// Without the second list, the moderation's stays as it is. Whether either list changed.
  virtual bool SetBlockers(const QList<qint64>& blockerIds,
                           const std::optional<QList<qint64>>& byAdminBlockedIds) = 0;
};

}  // namespace tavlin
