// The chat room of a game, whose id is the game's.

#include "protocol/dto/chat.h"

#include <QStringList>

#include "local_server/games/chat_lock.h"
#include "local_server/games/game_view.h"
#include "local_server/operations/routes.h"
#include "local_server/world/lists.h"
#include "local_server/world/push.h"

namespace tavlin::server {
namespace {

constexpr int kLongestMessage = 1000;
constexpr int kMessagesPerFetch = 100;
/// Of one writer in a minute, in all their rooms: more than a person types, and few enough that a
/// program that sends messages without end does not fill the disk.
constexpr int kMostMessagesAMinute = 30;
// Room for many ids in one parameter, where Call::Text would by default stop at 256 characters.
constexpr int kLongestRoomList = 8192;

/// A room and the caller's place in it.
struct Room {
  // OwnGame admits only the caller's games, so the caller has a seat. `game` is a copy: a change
  // made through Mine() lasts only if the operation saves the game.
  explicit Room(const Call& call) : world(call.world), game(call.OwnGame("roomId")) {
    Require(!RoomId(game).isEmpty(), code::kUnknownGame, "the game has no chat");
    seat = game.SeatOf(call.Caller().id);
  }

  Seat& Mine() { return game.seats[seat]; }

  int64_t LastMessageId() const {
    const auto last = world.chat.First("game = ? ORDER BY id DESC LIMIT 1", {game.id});
    return last ? last->id : 0;
  }

  std::vector<int64_t> Blockers() const { return ChatBlockers(world, game); }

  World& world;
  Game game;
  int seat = 0;
};

dto::List<dto::ChatRoomBlocker> BlockersView(const std::vector<int64_t>& blockers) {
  return ListOf(blockers, [](int64_t player) { return dto::ChatRoomBlocker{player}; });
}

// Picks the newest messages by sorting downwards, then turns them round to run from old to new.
// With 250 new messages the client gets the last 100. Fetching does not mark them as read.
dto::ChatMessageListResponseDto Messages(const Call& call) {
  Room room(call);
  const Seat& mine = room.Mine();
  // What the player has hidden stays hidden even if the client asks from 0: with messages hidden
  // up to 40, the reply starts after 40.
  const int64_t after = std::max(call.Number("lastMessageId"), mine.chat_hidden_up_to);
  std::vector<ChatMessage> messages = call.world.chat.Where(
      "game = ? AND id > ? ORDER BY id DESC LIMIT ?", {room.game.id, after, kMessagesPerFetch});
  std::ranges::reverse(messages);
  const auto view = [&](const ChatMessage& message) {
    const bool is_new = message.writer != mine.player && message.id > mine.chat_read_up_to;
    return dto::ChatMessageDto{message.id, message.writer, message.content, is_new,
                               message.sent_at};
  };
  return {RoomId(room.game), ListOf(messages, view), BlockersView(room.Blockers()),
          BlockersView({})};
}

dto::ChatUnreadMessageCountResponseDto Count(const Call& call) {
  const int64_t player = call.Caller().id;
  const auto unread = [&](const QString& room) {
    const auto game =
        call.world.games.First("id = ? AND ? IN (player0, player1)", {room.toLongLong(), player});
    // An id that is not one of the player's games counts 0 instead of refusing the whole list.
    if (!game) return dto::ChatUnreadMessageCountDto{room, 0};
    const int64_t read = game->seats[game->SeatOf(player)].chat_read_up_to;
    return dto::ChatUnreadMessageCountDto{
        room,
        call.world.chat.Count("game = ? AND id > ? AND writer != ?", {game->id, read, player})};
  };
  return {ListOf(call.Text("roomId", kLongestRoomList).split(',', Qt::SkipEmptyParts), unread)};
}

dto::ChatSendMessageResponseDto Send(const Call& call) {
  Room room(call);
  const QString content = call.Text("message", kLongestMessage);
  Require(!content.trimmed().isEmpty(), code::kBadRequest, "the message is empty");
  Require(room.Blockers().empty(), code::kBadRequest, "the room is locked");
  const qint64 writer = room.Mine().player;
  // Looks at the writer's 30th latest message. If that is less than a minute old, 30 were sent
  // within the minute, and the wait lasts until it is a minute old: sent 40 seconds ago, it leaves
  // 20. With fewer than 30 messages nothing is found, and the message passes.
  if (const auto earlier = call.world.chat.First("writer = ? ORDER BY id DESC LIMIT 1 OFFSET ?",
                                                 {writer, kMostMessagesAMinute - 1});
      earlier && earlier->sent_at > call.world.Now() - kMinute) {
    throw Busy("too many messages", earlier->sent_at + kMinute - call.world.Now());
  }
  // Stored before the push, which carries the id that the message receives here.
  const qint64 id = call.world.chat.Add({0, room.game.id, writer, content, call.world.Now()}).id;
  // Seats are 0 and 1, so 1 - seat is the opponent's.
  Push(call.world, room.game, 1 - room.seat, PushType::kChat,
       {{"r", RoomId(room.game)}, {"us", writer}, {"m", id}});
  return {id};
}

dto::ChatMarkAsReadResponseDto Mark(const Call& call) {
  Room room(call);
  int64_t& read = room.Mine().chat_read_up_to;
  // The mark never moves back, nor past the last message, which would make later ones count as
  // read. With the mark at 10 and the last message 15, a request for 99 gives 15 and one for 5
  // leaves 10.
  read = std::max(read, std::min(call.Number("lastMessageId"), room.LastMessageId()));
  call.world.games.Save(room.game);
  return {true};
}

dto::ChatLockResponseDto Lock(const Call& call) {
  Room room(call);
  // Sets the caller's own lock only. Send refuses while anybody blocks the room, so unlocking here
  // does not lift a lock of the opponent's.
  room.Mine().locks_chat = call.Flag("lock");
  call.world.games.Save(room.game);

  PushChatBlockers(call.world, room.game, room.Mine().player);
  return {BlockersView(room.Blockers())};
}

// Hides the conversation from the caller alone: the messages stay stored, and the opponent's marks
// are untouched. The read mark moves along because Count looks only at that one, and would
// otherwise report hidden messages as unread.
dto::ChatHideMessageResponseDto Hide(const Call& call) {
  Room room(call);
  room.Mine().chat_hidden_up_to = room.Mine().chat_read_up_to = room.LastMessageId();
  call.world.games.Save(room.game);
  return {true};
}

}  // namespace

Routes ChatRoutes() {
  return {{"/rest/chat/messages2", Messages}, {"/rest/chat/count", Count},
          {"/rest/chat/send2", Send},         {"/rest/chat/mark", Mark},
          {"/rest/chat/lock", Lock},          {"/rest/chat/hide", Hide}};
}

}  // namespace tavlin::server
