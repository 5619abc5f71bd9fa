/*
 * Keeps a list of chat rooms, one of them current, and turns network answers into changes of those
 * rooms. Creating or invalidating a room raises a flag, Update sends the fetch, and OnFetched
 * merges the answer into the room it was asked for. The callbacks hold that room themselves, so a
 * change of rooms while a request is under way does not misdirect its answer. A line the player
 * sends is shown at once, and its status is settled by the answer, by later news of the request or
 * by the next fetch of its room.
 */
#include "game_board/chat/chat_room_service.h"

#include "engine/core/log.h"
#include "foundation/model/app_context.h"
#include "protocol/dto/chat.h"
#include "protocol/dto/error.h"
#include "protocol/dto/game_info.h"
#include "server_client/network/act_texts.h"
#include "server_client/network/cc.h"
#include "server_client/network/error_codes.h"
#include "server_client/network/error_response_handler.h"
#include "server_client/network/svc_network.h"
#include "server_client/operations/svc_network_services.h"
#include "shell/popups/act_news.h"

namespace tavlin {
namespace {

constexpr size_t kMaxRooms = 100;
constexpr size_t kRoomsToPurge = 10;
constexpr size_t kMaxMessages = 100;

qint64 PlayerId() { return AppContext::Instance().LocalPlayerId(); }

// Without arguments this makes the placeholder room: game -1 and an empty id, by which Update
// knows that there is nothing to fetch.
std::shared_ptr<ChatRoom> MakeRoom(const QString& roomId = {}, qint64 gameId = -1) {
  return std::make_shared<ChatRoom>(roomId, AppContext::Instance().LocalUserId(), gameId,
                                    kMaxMessages);
}

QList<qint64> UserIds(const dto::List<dto::ChatRoomBlocker>& blockers) {
  QList<qint64> ids;
  for (const auto& blocker : blockers.NonNull()) ids << blocker->userId;
  return ids;
}

}  // namespace

ChatRoomService::ChatRoomService() : chatRoom_(MakeRoom()) {}

void ChatRoomService::SetChatRoom(const dto::GameInfo* gameInfo) {
  const QString roomId = gameInfo ? gameInfo->roomId : QString();
  // Two games without a chat in a row end here too, since both ids are empty.
  if (roomId == chatRoom_->RoomId()) return OnChatRoomSet(false);

  if (roomId.isEmpty()) {
    // The placeholder stays out of chatRooms_, so it takes no place there and is not found by id.
    chatRoom_ = MakeRoom();
  } else if (const auto known = std::ranges::find(chatRooms_, roomId, &ChatRoom::RoomId);
             known != chatRooms_.end()) {
    Log::Info("Chatroom with id {0} already exist", roomId);
    chatRoom_ = *known;
  } else {
    CreateRoom(*gameInfo);
  }
  // Raised last, so that a listener calling Data() gets the newly selected room.
  OnChatRoomSet(!roomId.isEmpty());
}

void ChatRoomService::CreateRoom(const dto::GameInfo& gameInfo) {
  Log::Info("Chatroom create room with id {0}", gameInfo.roomId);
  chatRoom_ = chatRooms_.emplace_back(MakeRoom(gameInfo.roomId, gameInfo.id));
  // The hundredth room triggers this: the ten at the front go and 90 remain. The new room is at
  // the back and stays.
  if (chatRooms_.size() >= kMaxRooms) Purge(kRoomsToPurge);
  Log::Info("Chat Room Setted: rid: {0} / uid: {1} / gameId: {2}", chatRoom_->RoomId(),
            chatRoom_->UserId(), chatRoom_->GameId());
  Invalidate();
}

void ChatRoomService::Purge(size_t count) {
  // Rooms are appended at the back, so the front holds the oldest. The smaller number keeps the
  // range inside the list: Purge(10) on 3 rooms removes 3. A removed room lives on while chatRoom_
  // or a callback still shares it.
  chatRooms_.erase(chatRooms_.begin(), chatRooms_.begin() + std::min(count, chatRooms_.size()));
}

IChatRoom& ChatRoomService::Data() {
  // A fetch asked for while the placeholder was current stays due, and goes out here once a real
  // room is selected.
  Update();
  return *chatRoom_;
}

void ChatRoomService::Invalidate() {
  invalidated_ = true;
  Update();
}

void ChatRoomService::Update() {
  if (!invalidated_ || chatRoom_->RoomId().isEmpty()) return;
  // Lowered before the request goes out, or each Data() call made until the answer came would send
  // another fetch.
  invalidated_ = false;
  const auto fetched = [this, room = chatRoom_](const auto& answer) { OnFetched(room, *answer); };
  SvcNetworkServices::GetChatMsgListUncrypted(PlayerId(), chatRoom_->RoomId(),
                                              chatRoom_->LastMessageId(), Weak(this, fetched),
                                              ErrorHandler(chatRoom_));
}

void ChatRoomService::OnFetched(const Room& room, const dto::ChatMessageListResponseDto& answer) {
  Log::Info("onGetChatListSuccess");
  // A mismatch is logged and no more: the player may have changed rooms since, and the answer
  // still goes to `room`, for which it was asked.
  if (answer.roomId != chatRoom_->RoomId()) {
    Log::Warning("response.roomId={0} does not match chatRoom.RoomId={1}", answer.roomId,
                 chatRoom_->RoomId());
  }
  room->SetBlockers(UserIds(answer.blockers), UserIds(answer.blockedByAdmin));

  ChatMessages messages;
  for (const auto& message : answer.messages.NonNull()) {
    messages.push_back(std::make_shared<ChatMessage>(*message));
  }
  // Has to come before AddMessages, which takes the list over by move. It also lets a line already
  // shown be accepted under its id before the fetched copy of it is added.
  FollowFetched(room, messages);
  room->AddMessages(std::move(messages), /*purgeBefore=*/false);
  if (room == chatRoom_) OnChatMessagesLoaded();
}

// A line of the player's that the room now holds was sent, and stands in the room once; one that it
// does not hold was not, and may be sent again.
void ChatRoomService::FollowFetched(const Room& room, const ChatMessages& fetched) {
  std::erase_if(untold_, [&](const std::weak_ptr<ChatMessage>& untold) {
    const ChatMessagePtr line = untold.lock();
    if (!line || !line->IsUnsent()) return true;
    // A line of another room is kept until that room is fetched.
    if (std::ranges::find(room->Messages(), line) == room->Messages().end()) return false;
    // The waiting line has no server id to compare, so author and text decide. If user 7 waits on
    // "Hello" and the fetch brings "Hello" from user 7 with id 42, the line is accepted as 42.
    const auto held = std::ranges::find_if(fetched, [&](const ChatMessagePtr& message) {
      return message->UserId == line->UserId && message->Content == line->Content;
    });
    // Cleared before the status changes, because the bubble reads it to choose between the
    // unconfirmed and the error text.
    line->MaybeSent = false;
    if (held == fetched.end()) {
      line->SetStatus(ChatMessageStatus::ERROR);
    } else {
      room->Accept(*line, (*held)->Id);
      line->SetStatus(ChatMessageStatus::SENT);
    }
    return true;
  });
}

void ChatRoomService::TellBlockers(const QString& roomId, const QList<qint64>& blockerIds) {
  if (chatRoom_->RoomId() != roomId) return;
  // A change has its own event, which starts afresh.
  if (!chatRoom_->SetBlockers(blockerIds, std::nullopt)) OnBlockersTold();
}

void ChatRoomService::MarkAsRead(const Room& room) {
  const qint64 id = room->LastMessageId();
  if (id == idLastRequestedAsRead_) {
    Log::Info(
        "this message {0} id already requested as read, request not executed. last requestId: {1}",
        id, idLastRequestedAsRead_);
    return;
  }
  Log::Info("[RequestSetAsRead] mark message {0} as read. last requestId: {1}", id,
            idLastRequestedAsRead_);
  // Noted before the answer comes, so that further calls for the same message send nothing
  // meanwhile. One id serves for all rooms.
  idLastRequestedAsRead_ = id;
  const auto marked = [this, room](const auto& answer) {
    if (answer->succes) OnChatMessageRead(room->GameId());
  };
  SvcNetworkServices::SetChatRoomAsRead(PlayerId(), room->RoomId(), id, Weak(this, marked),
                                        ErrorHandler(room));
}

void ChatRoomService::RequestLock(bool lock) {
  // The blockers change when the server answers, not when the player asks. The callback shares the
  // room and does not use the service.
  const auto locked = [room = chatRoom_](const auto& answer) {
    room->SetBlockers(UserIds(answer->blockers), std::nullopt);
  };
  SvcNetworkServices::LockChatRoom(PlayerId(), chatRoom_->RoomId(), lock, locked,
                                   ErrorHandler(chatRoom_));
}

void ChatRoomService::RequestSendMsg(const ChatMessagePtr& message) {
  // Set before the line is added, so that a bubble made on the room's event already shows it as
  // being sent.
  message->SetStatus(ChatMessageStatus::SENDING);
  chatRoom_->AddMessage(message, /*sort=*/true, /*dispatchEvent=*/true);

  const auto sent = [this, room = chatRoom_, message](const auto& answer) {
    if (room->Accept(*message, answer->messageId) && room == chatRoom_) OnChatMessagesLoaded();
    message->SetStatus(ChatMessageStatus::SENT);
    Log::Info("[RequestSendMsg] message id: {0}, content: {1} . sent with success", message->Id,
              message->Content);
    MarkAsRead(room);
  };
  const auto failed = [message](const auto& error) {
    // A refusal of a later try does not undo a try that may have reached the room.
    if (ErrorCodes::MayHaveActed(error->code)) message->MaybeSent = true;
    // Comes after MaybeSent, which the bubble reads as soon as the status changes.
    message->SetStatus(ChatMessageStatus::ERROR);
  };
  SvcNetworkServices::SendChatMsgUncrypted(PlayerId(), chatRoom_->RoomId(), message->Content,
                                           chatRoom_->GameId(), message->RequestKey,
                                           Weak(this, sent), failed);
}

void ChatRoomService::TellNewsOfLines() {
  const auto told = [this](const ActNews& news, const dto::ChatSendMessageResponseDto* answer) {
    const QString key = news.parameters.Text(CC::REQUEST_KEY_PARAMETER_KEY);
    for (const Room& room : chatRooms_) {
      for (const ChatMessagePtr& message : room->Messages()) {
        // An id of -1 marks a line that has not been accepted yet; one that an answer has already
        // settled is passed over.
        if (message->RequestKey != key || message->Id != -1) continue;
        if (news.given_up) {
          // Only the room, fetched again, can tell.
          untold_.push_back(message);
          // The line is in untold_ by now, so the answer to this fetch finds it. In a room that is
          // not current it waits for that room's next fetch.
          if (room == chatRoom_) Invalidate();
          return;
        }
        message->MaybeSent = false;
        // News without an answer that was not given up either means that the line was refused, so
        // it may be sent again.
        if (!answer) return message->SetStatus(ChatMessageStatus::ERROR);
        if (room->Accept(*message, answer->messageId) && room == chatRoom_) OnChatMessagesLoaded();
        return message->SetStatus(ChatMessageStatus::SENT);
      }
    }
  };
  SvcNetwork::Instance().TellNewsOf<dto::ChatSendMessageResponseDto>(CC::CHAT_SEND_UNCRYPTED,
                                                                     Weak(this, told));
  // Fetching a room again brings only newer lines: the clearing is shown here.
  const auto cleared = [this](const ActNews& news, const dto::ChatHideMessageResponseDto* answer) {
    const QString room_id = news.parameters.Text(CC::CHATROOM_ID_PARAMETER_KEY);
    for (const Room& room : chatRooms_) {
      if (room->RoomId() != room_id || !answer || !answer->success) continue;
      room->Clear();
      if (room == chatRoom_) OnChatMessagesLoaded();
    }
    // Runs even when no listed room matched, so the player learns the outcome for a room that has
    // been purged too.
    ShowActNews(news, ActTexts::Of(news.service).Done(), ActTexts::NotMade());
  };
  SvcNetwork::Instance().TellNewsOf<dto::ChatHideMessageResponseDto>(CC::CHAT_TRASH_HISTORIC,
                                                                     Weak(this, cleared));
}

void ChatRoomService::RequestTrashHistoric(Action onSuccess, Action onFail) {
  const auto answered = [room = chatRoom_, onSuccess, onFail](const auto& answer) {
    // The room is emptied before onSuccess runs, so that a view redrawn there finds no old lines.
    if (answer->success) room->Clear();
    Invoke(answer->success ? onSuccess : onFail);
  };
  SvcNetworkServices::TrashChatHistoric(PlayerId(), chatRoom_->RoomId(), answered,
                                        [onFail](const auto& error) {
                                          // Errors here do not pass through ErrorHandler, so
                                          // OnUpdateError is not raised; onFail runs whatever
                                          // TellIfAwaited returns.
                                          TellIfAwaited(error);
                                          Invoke(onFail);
                                        });
}

OnServiceError ChatRoomService::ErrorHandler(const Room& room) {
  return Weak(this, [this, room](const std::shared_ptr<dto::ErrorResponseDto>& error) {
    Log::Error("ChatError : errDto={0} msg={1}", error->code, error->message);
    if (TellIfAwaited(error)) return;
    OnUpdateError(*room, error->code);
  });
}

}  // namespace tavlin
