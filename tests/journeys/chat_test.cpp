/*
 * Follows the chat panel on the board between the local player and a scripted opponent who acts on
 * the same local server. What the opponent does reaches the app through its own fetches and
 * notifications, so the tests wait for a text to appear before they check anything else. Replies
 * are held back, refused or scripted to force orders of events that would otherwise be left to
 * chance. The later tests deal with a chat that is off and with the reason that the notice gives
 * for it.
 */
#include "protocol/dto/chat.h"

#include <gtest/gtest.h>

#include <QQuickWindow>

#include "engine/scene/rect_transform.h"
#include "engine/scene/stage.h"
#include "foundation/model/app_context.h"
#include "game_board/chat/chat_room_service.h"
#include "support/game_steps.h"
#include "support/remote_player.h"

namespace tavlin::test {
namespace {

/// On the board of the game against Margot, who has written two messages.
class ChatJourney : public testing::Test {
 protected:
  // The order matters: the game must exist before messages can be written in it, and both are
  // written before the board opens, so that it starts with two unread messages. The tests of the
  // unread count build on this number.
  ChatJourney() {
    app.SignInAsGuest();
    game_id = margot.Invite();
    margot.Say(game_id, "Hello again!");
    margot.Say(game_id, "Good luck, you will need it.");
    OpenGame(app, game_id);
    WaitForTurn(app);
  }

  static IChatRoom& Room() { return ServiceRepository::GetService<ChatRoomService>()->Data(); }

  // The refusal serves one request. The one after it is answered normally again, which lets a test
  // fail a step and then repeat it.
  void RefuseNext(const QString& path) { app.http().Script(path, RefusalWith("UK0000")); }
  void Open() {
    app.Click("openChat");
    app.Advance(0.5);
  }
  // A missing text is reported with everything on the screen, but the test goes on. The short
  // pause at the end lets the panel come to rest before the next click.
  void WaitForText(const QString& text) {
    EXPECT_TRUE(app.AdvanceUntil([&] { return app.Text("chat").contains(text); }))
        << app.Text().toStdString();
    app.Advance(0.3);
  }

  App app{{.scenario = "returning"}};
  RemotePlayer margot{app, "Margot"};
  qint64 game_id = 0;
};

TEST_F(ChatJourney, TwoPlayersWriteToEachOtherAndAFailedMessageIsResent) {
  EXPECT_EQ(app.Text("unread"), "2");
  // Loading the board shows the count without marking anything as read; that happens once, when
  // the panel opens.
  EXPECT_EQ(app.http().Count("/chat/mark"), 0);
  Open();
  EXPECT_FALSE(app.Shows("unread"));
  EXPECT_EQ(app.http().Count("/chat/mark"), 1);

  app.Click("chatInput");
  // A message of blanks is not sent, and its blanks do not end up in front of the next one: the
  // count of one and the exact text below cover both.
  app.Type("  ");
  app.Key(Qt::Key_Return);
  app.Type("We shall <b>see</b> & smile");
  app.Key(Qt::Key_Return);
  WaitForText("Sent");
  EXPECT_EQ(app.http().Count("/chat/send2"), 1);
  EXPECT_EQ(app.http().Last("/chat/send2").Param("message"), "We shall <b>see</b> & smile");

  margot.Say(game_id, "Your move!");
  WaitForText("Your move!");
  // A message that arrives while the panel is open is seen at once and must not be counted as
  // unread.
  EXPECT_FALSE(app.Shows("unread"));

  RefuseNext("/chat/send2");
  app.Type("Thinking");
  app.Click("sendChat");
  WaitForText("Not sent");
  app.Screenshot("chat_failed_message");
  // Clicking the failed message sends it again.
  app.Click("ownMessage");
  WaitForText("Sent");
  app.Advance(3);
  // The text must end with a single copy of the message. Had the resend added a new entry beside
  // the failed one, "Thinking" would stand there twice.
  EXPECT_TRUE(app.Text("chatMessages").endsWith("Your move!\nThinking"));

  app.Back();
  app.WaitUntilGone("chat");
  EXPECT_EQ(app.Level(), "Gameboard");
  margot.Say(game_id, "Well?");
  app.WaitFor("unread");
  app.Screenshot("chat_unread");
}

TEST_F(ChatJourney, ADraftOutlastsALookAtAnotherWindowButNotAClickElsewhere) {
  Open();
  app.Type("Well");
  QWindow other;
  other.show();
  // The window system changes the active window in its own time, so both changes are waited for.
  ASSERT_TRUE(app.AdvanceUntil([&] { return other.isActive(); }));
  Stage::Instance().window()->requestActivate();
  ASSERT_TRUE(app.AdvanceUntil([&] { return !other.isActive(); }));
  // Nothing is clicked before typing on, so both the draft and the focus of the input must have
  // survived.
  app.Type(" done");
  app.Key(Qt::Key_Return);
  WaitForText("Well done");

  app.Type("Never mind");
  app.Click("chatMessages");
  // The hint text stands in the input again, so the draft is gone, and the count of one shows that
  // it was not sent either.
  EXPECT_EQ(app.Text("chatInput"), "Write a message");
  EXPECT_EQ(app.http().Count("/chat/send2"), 1);
}

TEST_F(ChatJourney, AMessageThatAFetchBringsBeforeItsConfirmationShowsOnce) {
  Open();
  app.http().Hold("/chat/send2");
  app.Type("Ready?");
  app.Key(Qt::Key_Return);
  app.Advance(0.1);
  // The server handles the message now, while the app still waits for the answer. The next fetch
  // therefore brings "Ready?" before the app knows that it was accepted.
  const HttpResponse confirmation = app.Serve(app.http().Last("/chat/send2"));
  margot.Say(game_id, "Always.");
  WaitForText("Always.");

  // The waiting request gets the answer kept from before, so the message is not handed to the
  // server a second time.
  app.http().Script("/chat/send2", confirmation);
  app.http().Release("/chat/send2");
  WaitForText("Sent");
  EXPECT_EQ(app.Text("chatMessages").count("Ready?"), 1);
}

TEST_F(ChatJourney, EitherPlayerCanSwitchItOffAndOnlyThatOneOnAgain) {
  Open();
  RefuseNext("/chat/lock");
  app.Click("chatSwitch");
  app.Settle();
  // The refused request must leave the switch as it was, still on.
  EXPECT_TRUE(app.Find("chatSwitch")->property("isOn").toBool());

  app.Click("chatSwitch");
  WaitForText("You have switched");
  app.Screenshot("chat_off");
  EXPECT_FALSE(app.Shows("opponentMessage") || app.Shows("chatInput"));
  app.Click("chatSwitch");
  WaitForText("Hello again!");

  margot.LockChat(game_id);
  WaitForText("Your opponent has switched");
  EXPECT_FALSE(app.Shows("chatSwitch"));
  // The player's three requests are the refused one, the one that switched the chat off and the
  // one that switched it on again. The opponent's lock is not among them.
  EXPECT_EQ(app.http().Count("/chat/lock"), 3);

  // The blockers are set on the room itself, with the player's own id in the second list, which
  // stands for a moderator's block.
  Room().SetBlockers({}, QList{Room().UserId()});
  WaitForText("moderator");
  app.Screenshot("chat_moderated");
  EXPECT_FALSE(app.Shows("chatOff") || app.Shows("chatSwitch"));
}

TEST_F(ChatJourney, AnOpponentWhoGoesPrivateIsSaidToBeTheReasonAndTheMessagesComeBack) {
  Open();
  WaitForText("Hello again!");
  margot.SetPrivateAccount(true);
  WaitForText("account is private");
  app.Screenshot("chat_opponent_private");
  EXPECT_FALSE(app.Text("chat").contains("switched")) << app.Text("chat").toStdString();
  EXPECT_TRUE(app.Text("chat").contains("messages")) << app.Text("chat").toStdString();
  EXPECT_FALSE(app.Shows("chatInput") || app.Shows("chatSwitch"));

  margot.SetPrivateAccount(false);
  WaitForText("Good luck, you will need it.");
  EXPECT_TRUE(app.Shows("chatInput"));
  // After the private account has been the reason once, a later lock must be given its own reason
  // and not the old one.
  margot.LockChat(game_id);
  WaitForText("Your opponent has switched");
  EXPECT_FALSE(app.Text("chat").contains("private"));
}

// A block keeps the chat off whatever its switch says: the notice names it, and the player who
// blocked is offered no switch that cannot turn the chat back on.
TEST_F(ChatJourney, TheOpponentsBlockIsSaidToBeTheReason) {
  Open();
  WaitForText("Hello again!");
  // The block ends the game; the chat learns of it at its next fetch, as after a chat push.
  margot.Block(AppContext::Instance().LocalPlayer()->PublicId);
  ServiceRepository::GetService<ChatRoomService>()->Invalidate();
  WaitForText("Your opponent has blocked you");
  EXPECT_FALSE(app.Text("chat").contains("switched")) << app.Text("chat").toStdString();
  EXPECT_FALSE(app.Shows("chatInput") || app.Shows("chatSwitch"));
}

TEST_F(ChatJourney, ThePlayersOwnBlockIsSaidToBeTheReasonWithoutASwitch) {
  app.Get(Format("/rest/block/player?playerId={0}&opponentId={1}",
                 AppContext::Instance().LocalPlayerId(), margot.public_id()));
  Open();
  WaitForText("You have blocked this player");
  // This looks for "switch" and not "switched", so it also catches an offer to switch the chat on.
  EXPECT_FALSE(app.Text("chat").contains("switch")) << app.Text("chat").toStdString();
  EXPECT_FALSE(app.Shows("chatInput") || app.Shows("chatSwitch"));
}

// Without the server's word the notice names no reason, and a reason found before is asked again
// when the server tells of the blockers anew, since the opponent may have changed more than the
// switch.
TEST_F(ChatJourney, TheReasonIsNeverGuessedNorKeptOnceStale) {
  Open();
  WaitForText("Hello again!");
  // The app learns the reason from the opponent's profile. With that request refused, it may only
  // say that the chat is off.
  RefuseNext("/player/profile");
  margot.LockChat(game_id);
  WaitForText("This chat is off.");
  EXPECT_FALSE(app.Text("chat").contains("switched")) << app.Text("chat").toStdString();

  // The refusal is used up by now, so the profile can be read when the panel opens again.
  margot.SetPrivateAccount(true);
  app.Drag(QPointF(300, 900), QPointF(1070, 900));
  app.WaitUntilGone("chat");
  Open();
  WaitForText("account is private");
  EXPECT_FALSE(app.Text("chat").contains("This chat is off.")) << app.Text("chat").toStdString();
}

// The reason stands from one opening to the next, and is asked again only when the server tells of
// a change.
TEST_F(ChatJourney, AKnownReasonIsShownAtOnceWhenThePanelOpensAgain) {
  margot.LockChat(game_id);
  Open();
  WaitForText("Your opponent has switched");
  const int asked = app.http().Count("/player/profile");
  app.Drag(QPointF(300, 900), QPointF(1070, 900));
  app.WaitUntilGone("chat");
  // With the profile held back, a reason shown directly after opening can only be one that was
  // known before. The count then proves that no new request was even tried.
  app.http().Hold("/player/profile");
  Open();
  EXPECT_TRUE(app.Text("chat").contains("Your opponent has switched")) << app.Text().toStdString();
  app.Advance(2);
  EXPECT_EQ(app.http().Count("/player/profile"), asked);
  app.Screenshot("chat_opened_again_off");
}

TEST_F(ChatJourney, TheUnreadCountHoldsAMessageOnceWhateverComesFirst) {
  app.Back();
  app.WaitForLevel("Home");
  // The notification of this message comes after the board has counted it.
  app.http().Hold("/push/poll");
  margot.Say(game_id, "Still there?");
  OpenGame(app, game_id);
  WaitForTurn(app);
  app.Settle();
  EXPECT_EQ(app.Text("unread"), "3");
  app.http().Release("/push/poll");
  app.Advance(1);
  app.Settle();
  EXPECT_EQ(app.Text("unread"), "3");
}

TEST_F(ChatJourney, ItOpensByADragShowsTheNewestAndCanBeCleared) {
  for (int i = 1; i <= 20; ++i) margot.Say(game_id, Format("Line {0}", i));
  app.Drag("chatEdge", QPointF(300, 900));
  WaitForText("Line 20");
  app.Screenshot("chat_long");
  // The newest message must lie fully inside the visible part of the list, so the panel has to
  // open at its end.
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

TEST_F(ChatJourney, APrivateAccountHasItClosed) {
  app.Get(Format("/rest/player/update/private/account?playerId={0}&isPrivateAccount=True",
                 AppContext::Instance().LocalPlayerId()));
  // The setting was changed on the server without the app's doing, so the app is started again to
  // load it.
  app.Relaunch();
  app.WaitForLevel("Home");
  OpenGame(app, game_id);
  WaitForTurn(app);
  Open();
  WaitForText("your account is private");
  app.Screenshot("chat_private");
  EXPECT_FALSE(app.Shows("chatInput") || app.Shows("chatSwitch"));
}

}  // namespace
}  // namespace tavlin::test
