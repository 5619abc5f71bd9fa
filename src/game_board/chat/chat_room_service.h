#pragma once

#include "foundation/services/service_repository.h"
#include "game_board/chat/chat_room.h"
#include "server_client/network/i_request.h"
#include "shell/popups/action.h"

namespace tavlin {

/// The client's side of the chat: the rooms met during this run, in memory only. Requests are made
/// for the current room, and their answers go to that room even when it is current no longer.
class ChatRoomService : public QObject, public Service {
 public:
  ChatRoomService();

  /// Selects the game's room, and fetches it when it is new. Null or a game without a chat selects
  /// the placeholder room.
  void SetChatRoom(const dto::GameInfo* gameInfo);
  /// The current room.
  IChatRoom& Data();
  /// Fetches the current room's new messages.
  void Invalidate();
  /// Makes the fetch that is due, if there is a room for it.
  void Update();

  void RequestSetAsRead() { MarkAsRead(chatRoom_); }
  void RequestBlock() { RequestLock(true); }
  void RequestUnblock() { RequestLock(false); }
  /// Also sends a failed message again.
  void RequestSendMsg(const ChatMessagePtr& message);
  void RequestTrashHistoric(Action onSuccess, Action onFail);

  /// The server has told who blocks a room, as it does after a change of account or of a block
  /// between the players: why it is off may have changed even when who blocks it has not.
  void TellBlockers(const QString& roomId, const QList<qint64>& blockerIds);
  /// A line whose answer was awaited shows what became of it, when its room is still known; a
  /// history whose clearing was awaited is cleared once the server says so.
  void TellNewsOfLines();

  /// Forgets the oldest rooms.
  void Purge(size_t count);

  /// Whether a real room has taken the place of another.
  Event<bool> OnChatRoomSet;
  /// For the current room only.
  Event<> OnChatMessagesLoaded;
  /// With the game's id.
  Event<qint64> OnChatMessageRead;
  /// For the current room, after `TellBlockers` has told the blockers that it had.
  Event<> OnBlockersTold;
  /// With the code of a failed fetch, mark or lock.
  Event<IChatRoom&, const QString&> OnUpdateError;

 private:
  using Room = std::shared_ptr<ChatRoom>;

  void CreateRoom(const dto::GameInfo& gameInfo);
  void OnFetched(const Room& room, const dto::ChatMessageListResponseDto& answer);
  void FollowFetched(const Room& room, const ChatMessages& fetched);
  void MarkAsRead(const Room& room);
  void RequestLock(bool lock);
  OnServiceError ErrorHandler(const Room& room);

  std::vector<Room> chatRooms_;
  Room chatRoom_;
  bool invalidated_ = false;
  qint64 idLastRequestedAsRead_ = 0;
  /// Lines that no answer told of: the next fetch of their room tells whether the server holds
  /// them.
  std::vector<std::weak_ptr<ChatMessage>> untold_;
};

}  // namespace tavlin
