/*
 * Lays out the chat replies and the parts they carry. Types built with Root can be decoded from a
 * message directly, while those built with Nested have no root id and appear only inside another
 * body. Element ids count within one type, so each list starts again at 1.
 */
#include "protocol/dto/chat.h"

#include "protocol/pruvel/describe.h"

namespace tavlin::dto {

using pruvel::Nested;
using pruvel::Root;

constinit const Schema ChatMessageDto::kSchema =
    Nested<ChatMessageDto>("ChatMessageDto", [](auto& o, auto field) {
      field(1, o.id);
      field(2, o.userId);
      field(3, o.content);
      field(4, o.isNew);
      field(5, o.time);
    });

constinit const Schema ChatRoomBlocker::kSchema =
    Nested<ChatRoomBlocker>("ChatRoomBlocker", [](auto& o, auto field) { field(1, o.userId); });

// 3700039921 does not fit a signed 32-bit number and travels as -594927375.
constinit const Schema ChatMessageListResponseDto::kSchema = Root<ChatMessageListResponseDto>(
    "ChatMessageListResponseDto", 3700039921, [](auto& o, auto field) {
      field(1, o.roomId);
      field(2, o.messages);
      field(3, o.blockers);
      field(4, o.blockedByAdmin);
    });

constinit const Schema ChatSendMessageResponseDto::kSchema = Root<ChatSendMessageResponseDto>(
    "ChatSendMessageResponseDto", 3384424087, [](auto& o, auto field) { field(1, o.messageId); });

constinit const Schema ChatUnreadMessageCountDto::kSchema =
    Nested<ChatUnreadMessageCountDto>("ChatUnreadMessageCountDto", [](auto& o, auto field) {
      field(1, o.roomId);
      // The count of a single room has id 2, after roomId, whereas count in
      // ChatUnreadMessageCountResponseDto has id 1.
      field(2, o.count);
    });

constinit const Schema ChatUnreadMessageCountResponseDto::kSchema =
    Root<ChatUnreadMessageCountResponseDto>("ChatUnreadMessageCountResponseDto", 1811459631,
                                            [](auto& o, auto field) { field(1, o.count); });

// The member is succes here and success in ChatHideMessageResponseDto. Both go by id 1, so the
// spelling has no effect on the message.
constinit const Schema ChatMarkAsReadResponseDto::kSchema = Root<ChatMarkAsReadResponseDto>(
    "ChatMarkAsReadResponseDto", 1054493681, [](auto& o, auto field) { field(1, o.succes); });

constinit const Schema ChatLockResponseDto::kSchema = Root<ChatLockResponseDto>(
    "ChatLockResponseDto", 1460887835, [](auto& o, auto field) { field(1, o.blockers); });

constinit const Schema ChatHideMessageResponseDto::kSchema = Root<ChatHideMessageResponseDto>(
    "ChatHideMessageResponseDto", 4122413521, [](auto& o, auto field) { field(1, o.success); });

}  // namespace tavlin::dto
