/*
 * Exercises chat rooms at two levels: a ChatRoom filled by hand, and a ChatRoomService that
 * fetches, sends, marks and hides messages against canned HTTP answers. An answer is served before
 * the request that needs it, and Step then lets it come in. The expectations look at chat.Data(),
 * the room entered last, so the order of Enter, request and Step decides which room an answer is
 * seen to reach.
 */
#include "game_board/chat/chat_room_service.h"

#include "protocol/dto/chat.h"
#include "protocol/dto/game_info.h"
#include "server_client/data_services_fixture.h"

namespace tavlin::test {
namespace {

using enum ChatMessageStatus;

ChatMessagePtr Fetched(qint64 id) {
  return std::make_shared<ChatMessage>(dto::ChatMessageDto{.id = id});
}

QList<qint64> Ids(const ChatMessages& messages) {
  QList<qint64> ids;
  for (const auto& message : messages) ids << message->Id;
  return ids;
}

class Chat : public DataServicesTest {
 protected:
  // Entering a room and marking it as read have a default answer here; a test that needs another
  // one serves the same path again before its request.
  Chat() {
    Serve("/chat/messages2", dto::ChatMessageListResponseDto{});
    Serve("/chat/mark", dto::ChatMarkAsReadResponseDto{true});
  }

  void Enter(const QString& room) {
    // The info lives in this stack frame, so the pointer is good only for the length of the call.
    dto::GameInfo info;
    info.roomId = room;
    chat.SetChatRoom(&info);
  }

  ChatRoomService chat;
};

TEST_F(Chat, ARoomReportsOnlyNewMessagesAndKeepsThemInOrder) {
  ChatRoom room("r", 1, 1, 100);
  QList<qint64> reported;
  // The listener overwrites the list, so it ends with the second batch alone: 5 is known already,
  // and 7 and 2 arrive sorted.
  room.onNewMessageList.Add(&chat, [&](auto&, const ChatMessages& list) { reported = Ids(list); });
  room.AddMessages({Fetched(5)}, false);
  room.AddMessages({Fetched(7), Fetched(5), Fetched(2)}, false);

  EXPECT_EQ(reported, (QList<qint64>{2, 7}));
  EXPECT_EQ(Ids(room.Messages()), (QList<qint64>{2, 5, 7}));
  EXPECT_EQ(room.LastMessageId(), 7);
}

TEST_F(Chat, AFullRoomDropsItsOldestMessagesButNoUnsentOne) {
  ChatRoom room("r", 1, 1, 100);
  room.AddMessage(std::make_shared<ChatMessage>(1, 0, "unsent"), true, true);
  for (int id = 1; id <= 100; ++id) room.AddMessage(Fetched(id), true, true);

  // Ids 1 to 10 are gone, which leaves 90 fetched messages and the unsent one. With its id of -1
  // that one stands first, so dropping strictly from the front would lose it.
  ASSERT_EQ(room.Messages().size(), 91u);
  EXPECT_EQ(Ids(room.Messages()).first(2), (QList<qint64>{-1, 11}));
}

TEST_F(Chat, BlockersAreAnnouncedWhenTheyChangeAndALockLeavesTheModerationAlone) {
  ChatRoom room("r", 1, 1, 100);
  int changes = 0;
  room.onBlockedStatusChanged.Add(&chat, [&] { ++changes; });

  room.SetBlockers({1}, QList<qint64>{2});
  // With no second list the admin's blockers stay as they were, so this call announces nothing.
  room.SetBlockers({1}, std::nullopt);
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(room.CanUnblock() && room.IsBlockedByAdmin());
  EXPECT_FALSE(room.IsBlockedByOpponent() || room.AmIBlockedByAdmin());

  room.SetBlockers({1, 2}, std::nullopt);
  room.SetBlockers({2, 1}, std::nullopt);
  // The two calls above add one change each: the same ids in another order still count as a
  // change.
  EXPECT_EQ(changes, 3);
  EXPECT_TRUE(room.IsBlockedByOpponent() && !room.CanUnblock());
}

TEST_F(Chat, OnlyANewRoomIsFetchedAndAGameWithoutOneLeavesTheLast) {
  QList<bool> set;
  chat.OnChatRoomSet.Add(&chat, [&](bool isSet) { set << isSet; });
  for (const char* room : {"a", "a", "b", "a", ""}) Enter(room);
  Step(3);

  EXPECT_EQ(set, (QList{true, false, true, true, false}));
  // Going back to "a" reports true but asks for nothing, as the room is still kept: one fetch for
  // "a" and one for "b".
  EXPECT_EQ(http.Count("/chat/messages2"), 2);
  EXPECT_EQ(chat.Data().RoomId(), "");
}

TEST_F(Chat, TheHundredthRoomPushesOutTheTenOldest) {
  for (int room = 1; room <= 100; ++room) Enter(QString::number(room));
  // Rooms 1 to 10 have gone, so 11 is the oldest one left, while 10 has to be made anew and logs
  // nothing.
  Enter("11");
  Enter("10");
  EXPECT_TRUE(Logged("Chatroom with id 11 already exist"));
  EXPECT_FALSE(Logged("Chatroom with id 10 already exist"));
}

TEST_F(Chat, LateAnswersGoToTheRoomThatAsked) {
  Enter("b");
  // The fetch for "b" is over before the answers change, and entering "b" again asks for nothing,
  // so what is served next belongs to "a".
  Step(3);
  Serve("/chat/messages2", dto::ChatMessageListResponseDto{"a", {dto::ChatMessageDto{.id = 4}}});
  Serve("/chat/lock", dto::ChatLockResponseDto{{dto::ChatRoomBlocker{9}}});
  Enter("a");
  chat.RequestBlock();
  // The room changes before any Step, so both answers for "a" come in while "b" is current.
  Enter("b");
  Step(3);
  EXPECT_TRUE(chat.Data().Messages().empty() && !chat.Data().IsBlocked());

  Enter("a");
  EXPECT_EQ(chat.Data().LastMessageId(), 4);
  EXPECT_TRUE(chat.Data().IsBlocked());
}

TEST_F(Chat, AFailedMessageIsResentAsItselfAndMarkedReadOnce) {
  Enter("a");
  const auto message = std::make_shared<ChatMessage>(0, 0, "hi");
  std::vector<ChatMessageStatus> seen;
  message->OnStatusChanged.Add(&chat, [&](ChatMessageStatus status) { seen.push_back(status); });

  Refuse("/chat/send2", "UK0000");
  chat.RequestSendMsg(message);
  Step(3);
  Serve("/chat/send2", dto::ChatSendMessageResponseDto{8});
  // The same object is sent again, so the list ends with one message, which takes the id 8 from
  // the answer.
  chat.RequestSendMsg(message);
  Step(3);
  chat.RequestSetAsRead();
  Step(3);

  EXPECT_EQ(seen, (std::vector{SENDING, ERROR, SENDING, SENT}));
  // The step from SENT to NONE is not announced to the listener, which saw four changes only.
  EXPECT_EQ(message->Status(), NONE);
  EXPECT_EQ(Ids(chat.Data().Messages()), QList<qint64>{8});
  EXPECT_EQ(http.Count("/chat/mark"), 1);
}

TEST_F(Chat, TheHistoryGoesOnlyWhenTheServerAgrees) {
  Serve("/chat/messages2", dto::ChatMessageListResponseDto{"a", {dto::ChatMessageDto{.id = 4}}});
  Enter("a");
  // The refusal comes first, because message 4 must still be there for the second round to remove.
  for (const bool agrees : {false, true}) {
    Serve("/chat/hide", dto::ChatHideMessageResponseDto{agrees});
    chat.RequestTrashHistoric(Note("done"), Note("failed"));
    Step(3);
    EXPECT_EQ(chat.Data().Messages().empty(), agrees);
  }
  EXPECT_EQ(TakeCalls(), (QStringList{"failed", "done"}));
}

}  // namespace
}  // namespace tavlin::test
