/*
 * Sends the chat calls of a player: reading messages and unread counts, and sending, marking,
 * locking and clearing in a room. All of them are GETs, so the verb does not show which ones
 * change something; the wrapping does. The two reads pass bare parameters, the changes go through
 * Once, and a sent message through Distinct with a key from the caller.
 */
#include "protocol/dto/chat.h"
#include "server_client/operations/operation_support.h"
#include "server_client/operations/svc_network_services.h"

namespace tavlin {

using namespace operations;

void SvcNetworkServices::GetChatMsgListUncrypted(
    qint64 player_id, const QString& room_id, qint64 last_message_id,
    OnSuccess<dto::ChatMessageListResponseDto> on_success, OnServiceError on_error) {
  Get(CC::CHAT_MESSAGES_UNCRYPTED,
      {PlayerId(player_id),
       {CC::CHATROOM_ID_PARAMETER_KEY, room_id},
       {CC::CHATROOM_LASTMESSAGE_ID_PARAMETER_KEY, last_message_id}},
      std::move(on_success), std::move(on_error));
}

void SvcNetworkServices::GetChatUnreadMsgCount(
    qint64 player_id, const QStringList& room_ids,
    OnSuccess<dto::ChatUnreadMessageCountResponseDto> on_success, OnServiceError on_error) {
  // With no rooms nothing is sent and neither callback is called, so a caller must not wait for
  // one. Otherwise the ids travel as one field, "12" and "15" as "12,15", which means that an id
  // must not contain a comma.
  if (room_ids.isEmpty()) return;
  Get(CC::CHAT_COUNT, {PlayerId(player_id), {CC::CHATROOM_ID_PARAMETER_KEY, room_ids.join(',')}},
      std::move(on_success), std::move(on_error));
}

void SvcNetworkServices::SendChatMsgUncrypted(qint64 player_id, const QString& room_id,
                                              const QString& message, qint64 game_id,
                                              const QString& request_key,
                                              OnSuccess<dto::ChatSendMessageResponseDto> on_success,
                                              OnServiceError on_error) {
  // Distinct keeps a message from being overtaken: if one text is still awaited when a later one
  // in the same room is answered, the first is not given up but still settled.
  Get(CC::CHAT_SEND_UNCRYPTED,
      Distinct({PlayerId(player_id),
                {CC::CHATROOM_ID_PARAMETER_KEY, room_id},
                {CC::CHAT_DATA_MESSAGE, message},
                {CC::GAME_ID_PARAMETER_KEY, game_id}},
               request_key),
      std::move(on_success), std::move(on_error));
}

void SvcNetworkServices::SetChatRoomAsRead(qint64 player_id, const QString& room_id,
                                           qint64 last_message_id,
                                           OnSuccess<dto::ChatMarkAsReadResponseDto> on_success,
                                           OnServiceError on_error) {
  // Marks of one room share a target. If the mark up to message 40 is awaited when the one up to
  // 45 is answered, the older is given up and not sent again.
  Get(CC::CHAT_MARK,
      Once({PlayerId(player_id),
            {CC::CHATROOM_ID_PARAMETER_KEY, room_id},
            {CC::CHATROOM_LASTMESSAGE_ID_PARAMETER_KEY, last_message_id}}),
      std::move(on_success), std::move(on_error));
}

void SvcNetworkServices::LockChatRoom(qint64 player_id, const QString& room_id, bool must_lock,
                                      OnSuccess<dto::ChatLockResponseDto> on_success,
                                      OnServiceError on_error) {
  // The same holds for locking: an awaited lock is not sent again once a later unlock of the room
  // has been answered, so it cannot undo it.
  Get(CC::CHAT_LOCK,
      Once({PlayerId(player_id),
            {CC::CHATROOM_ID_PARAMETER_KEY, room_id},
            {CC::CHAT_DATA_LOCK, must_lock}}),
      std::move(on_success), std::move(on_error));
}

void SvcNetworkServices::TrashChatHistoric(qint64 player_id, const QString& room_id,
                                           OnSuccess<dto::ChatHideMessageResponseDto> on_success,
                                           OnServiceError on_error) {
  Get(CC::CHAT_TRASH_HISTORIC,
      Once({PlayerId(player_id), {CC::CHATROOM_ID_PARAMETER_KEY, room_id}}), std::move(on_success),
      std::move(on_error));
}

}  // namespace tavlin
