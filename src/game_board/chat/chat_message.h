#pragma once

#include <QString>

#include <compare>

#include "engine/core/event.h"
#include "protocol/dto/dto_fwd.h"

namespace tavlin {

enum class ChatMessageStatus { NONE, SENDING, SENT, ERROR };

/// One message of a chat room, fetched or written here.
class ChatMessage {
 public:
  /// The id of a message that the server has not accepted yet.
  static constexpr qint64 IDNone = -1;

  explicit ChatMessage(const dto::ChatMessageDto& fetched);
  ChatMessage(qint64 userId, qint64 timestamp, QString content);

  bool IsCurrentUser() const;
  bool IsUnsent() const { return Id == IDNone; }

  ChatMessageStatus Status() const { return status_; }
  /// `SENT` is only announced: afterwards the status is `NONE`.
  void SetStatus(ChatMessageStatus status);

  /// By id. Unsent messages come first, the newest leading.
  std::strong_ordering CompareTo(const ChatMessage& other) const;
  QString ToString() const;

  qint64 Id = IDNone;
  const qint64 UserId;
  /// The server's time, or the local clock's ticks of 100 ns for a message written here.
  const qint64 Timestamp;
  const QString Content;
  /// Made as the player wrote it, so that sending it again cannot post it twice.
  const QString RequestKey;
  /// Its last sending got no answer at all: the server may hold it or not.
  bool MaybeSent = false;

  Event<ChatMessageStatus> OnStatusChanged;

 private:
  ChatMessageStatus status_ = ChatMessageStatus::NONE;
};

using ChatMessagePtr = std::shared_ptr<ChatMessage>;
using ChatMessages = std::vector<ChatMessagePtr>;

}  // namespace tavlin
