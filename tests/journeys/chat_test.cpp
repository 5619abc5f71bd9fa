#include "protocol/dto/chat.h"

#include <gtest/gtest.h>

#include "engine/scene/rect_transform.h"
#include "game_board/chat/chat_room_service.h"
#include "protocol/dto/error.h"
#include "protocol/pruvel_helper.h"
#include "server_client/player_data/svc_player_games.h"
#include "support/game_steps.h"

namespace tavlin::test {
namespace {

/// On the board of the game against Margot, who has written two messages.
class ChatJourney : public testing::Test {
 protected:
  ChatJourney() {
    app.SignInAsGuest();
    for (const auto& game : SvcPlayerGames::Instance().Data()->yourMoves) {
      if (game->opponentName == "Margot") game_id = game->id;
    }
    OpenGame(app, game_id);
    WaitForTurn(app);
    margot = Room().Messages().at(0)->UserId;
  }

  static IChatRoom& Room() { return ServiceRepository::GetService<ChatRoomService>().Data(); }

  HttpResponse AsMargot(const QString& operation, const QString& query) {
    return app.Get(Format("/rest/chat/{0}?playerId={1}&roomId={2}&{3}", operation, margot,
                          Room().RoomId(), query));
  }
  void Open() {
    app.Click("openChat");
    app.Advance(0.5);
  }
  void WaitForText(const QString& text) {
    EXPECT_TRUE(app.AdvanceUntil([&] { return app.Text("chat").contains(text); }))
        << app.Text().toStdString();
    app.Advance(0.3);
  }

  App app{{.scenario = "full-list"}};
  qint64 game_id = 0;
  qint64 margot = 0;
};

TEST_F(ChatJourney, TwoPlayersWriteToEachOtherAndAFailedMessageIsResent) {
  EXPECT_EQ(app.Text("unread"), "2");
  EXPECT_EQ(app.http().Count("/chat/mark"), 0);
  Open();
  EXPECT_FALSE(app.Shows("unread"));
  EXPECT_EQ(app.http().Count("/chat/mark"), 1);

  app.Click("chatInput");
  app.Type("  ");
  app.Key(Qt::Key_Return);
  app.Type("We shall <b>see</b> & smile");
  app.Key(Qt::Key_Return);
  WaitForText("Sent");
  EXPECT_EQ(app.http().Count("/chat/send2"), 1);
  EXPECT_TRUE(AsMargot("messages2", "lastMessageId=-1").body.contains("<b>see</b> & smile"));

  AsMargot("send2", "message=Your%20move!");
  WaitForText("Your move!");
  EXPECT_FALSE(app.Shows("unread"));

  app.http().Script("/chat/send2",
                    HttpReply(PruvelHelper::serialize(dto::ErrorResponseDto{.code = "UK0000"})));
  app.Type("Thinking");
  app.Click("sendChat");
  WaitForText("Not sent");
  app.Screenshot("chat_failed_message");
  app.Click("ownMessage");
  WaitForText("Sent");
  app.Advance(3);
  EXPECT_TRUE(app.Text("chatMessages").endsWith("Your move!\nThinking"));

  app.Back();
  app.WaitUntilGone("chat");
  EXPECT_EQ(app.Level(), "Gameboard");
  AsMargot("send2", "message=Well?");
  app.WaitFor("unread");
  app.Screenshot("chat_unread");
}

TEST_F(ChatJourney, EitherPlayerCanSwitchItOffAndOnlyThatOneOnAgain) {
  Open();
  app.http().Script("/chat/lock",
                    HttpReply(PruvelHelper::serialize(dto::ErrorResponseDto{.code = "UK0000"})));
  app.Click("chatSwitch");
  app.Settle();
  EXPECT_TRUE(app.Find("chatSwitch")->property("isOn").toBool());

  app.Click("chatSwitch");
  WaitForText("You have switched");
  app.Screenshot("chat_off");
  EXPECT_FALSE(app.Shows("opponentMessage") || app.Shows("chatInput"));
  app.Click("chatSwitch");
  WaitForText("Hello again!");

  AsMargot("lock", "lock=true");
  WaitForText("Your opponent has switched");
  EXPECT_FALSE(app.Shows("chatSwitch"));
  EXPECT_EQ(app.http().Count("/chat/lock"), 3);

  Room().SetBlockers({}, QList{margot});
  WaitForText("moderator");
  app.Screenshot("chat_moderated");
  EXPECT_FALSE(app.Shows("chatOff") || app.Shows("chatSwitch"));
}

TEST_F(ChatJourney, ItOpensByADragShowsTheNewestAndCanBeCleared) {
  for (int i = 1; i <= 20; ++i) AsMargot("send2", Format("message=Line%20{0}", i));
  app.Drag("chatEdge", QPointF(300, 900));
  WaitForText("Line 20");
  app.Screenshot("chat_long");
  EXPECT_TRUE(WorldRect(app.Find("chatMessages")).contains(WorldRect(app.Find("opponentMessage"))));

  app.Click("trashChat");
  app.Click("TrashHistoric/valid");
  WaitForText("No messages yet");
  EXPECT_EQ(app.PopupKey(), "");

  app.Drag(QPointF(300, 900), QPointF(1070, 900));
  app.WaitUntilGone("chat");
  Open();
  app.Click("chatResign");
  app.Click(app.PopupKey() + "/valid");
  app.WaitForLevel("Home");
}

}  // namespace
}  // namespace tavlin::test
