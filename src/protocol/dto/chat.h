/*
 * Defines the replies for reading, sending, counting, marking, locking and hiding chat messages.
 * ChatRoomBlocker is the shared element: both the message list and the lock reply describe
 * blocking as lists of user ids.
 */
#pragma once

// A game's chat room.

#include "protocol/dto/values.h"

namespace tavlin::dto {

struct ChatMessageDto {
  qint64 id = 0;
  qint64 userId = 0;
  QString content;
  bool isNew = false;
  qint64 time = 0;
  static const Schema kSchema;
};

struct ChatRoomBlocker {
  qint64 userId = 0;
  static const Schema kSchema;
};

struct ChatMessageListResponseDto {
  QString roomId;
  List<ChatMessageDto> messages;
  List<ChatRoomBlocker> blockers;
  // Uses the same element type as `blockers`, so only the list in which an id stands tells the two
  // kinds of block apart.
  List<ChatRoomBlocker> blockedByAdmin;
  static const Schema kSchema;
};

struct ChatSendMessageResponseDto {
  qint64 messageId = 0;
  static const Schema kSchema;
};

struct ChatUnreadMessageCountDto {
  QString roomId;
  int count = 0;
  static const Schema kSchema;
};

struct ChatUnreadMessageCountResponseDto {
  // A list in spite of its name: the number for a room is the `count` inside each element.
  List<ChatUnreadMessageCountDto> count;
  static const Schema kSchema;
};

struct ChatMarkAsReadResponseDto {
  bool succes = false;
  static const Schema kSchema;
};

struct ChatLockResponseDto {
  List<ChatRoomBlocker> blockers;
  static const Schema kSchema;
};

struct ChatHideMessageResponseDto {
  bool success = false;
  static const Schema kSchema;
};

}  // namespace tavlin::dto
