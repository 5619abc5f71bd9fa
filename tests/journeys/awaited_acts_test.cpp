// Acts whose path has no teller of its own: the server acts, every answer is lost for some minutes,
// and then it answers again. The player hears that the answer is awaited, never that the act
// failed, and then, without a tap, what became of it, with the lists as the server holds them.

#include <gtest/gtest.h>

#include "accounts/local_player.h"
#include "accounts/profile/svc_profile.h"
#include "engine/core/clock.h"
#include "foundation/model/app_context.h"
#include "game_board/chat/chat_room_service.h"
#include "protocol/dto/friends.h"
#include "protocol/dto/game.h"
#include "server_client/player_data/svc_player_friends_stats.h"
#include "server_client/player_data/svc_player_games.h"
#include "shell/blocking/svc_spinner.h"
#include "support/account_steps.h"
#include "support/app.h"
#include "support/game_steps.h"
#include "support/remote_player.h"

namespace tavlin::test {
namespace {

// Bounds the wait for the first word to the player: one time-out, although several tries are lost.
constexpr double kTimeOut = 60;
// Bounds the wait for the news, which has to outlast all the lost tries.
constexpr double kSettling = 300;
// The server acts on these tries but their answers are lost; the answer to the fourth gets
// through.
constexpr int kLostTries = 3;

QString FirstFavourite() { return SvcPlayerFriendsStats::Instance().Data()->items.at(0)->publicId; }

// The list must be loaded and hold at least one favourite.
void OpenFirstFavourite(App& app) {
  const auto favourite = SvcPlayerFriendsStats::Instance().Data()->items.at(0);
  SvcProfile::Instance().ShowProfile(favourite->publicId, favourite->opponentName, true);
  app.WaitFor("PopupProfileOther");
  app.Advance(1);
}

/// The app, and whom the act concerns.
struct Stage {
  explicit Stage(const QString& scenario) : app({.scenario = scenario}) {}

  /// Into the chat of a game against Margot.
  void OpenChat() {
    margot.emplace(app, "Margot");
    game = margot->Invite();
    OpenGame(app, game);
    // The game has to be at the player's turn, which is also what puts it among the moves that the
    // Resign row looks through afterwards.
    WaitForTurn(app);
    app.Click("openChat");
    app.Advance(0.5);
  }

  // Declared before margot, who is built on it: members are destroyed in reverse order, so the app
  // outlives her.
  App app;
  // Stays empty in the acts that need no opponent.
  std::optional<RemotePlayer> margot;
  qint64 game = 0;
  // Noted before the act is sent, for the final check to compare with: the other player's public
  // id or, in the recovery, the player's own id from before.
  QString target;
};

// One row of the table: how to reach and send an act, the path whose answers get lost, the two
// texts the player must read, and the proof on screen. The path also serves as the key of the
// spinner. The act has to end with the tap that sends the request, as the test starts its clock
// right after it.
struct KeylessAct {
  const char* name;
  const char* path;
  const char* scenario;
  /// Up to the tap that sends the act.
  std::function<void(Stage&)> act;
  const char* awaited;
  const char* news;
  /// What the app shows once it is settled.
  std::function<bool(const Stage&)> shown;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in place of the bytes of
// the struct.
void PrintTo(const KeylessAct& act, std::ostream* out) { *out << act.name; }

// The functions capture nothing and pass what they learn through the Stage, which is new for each
// row. Some rows share their texts, such as removing and adding a favourite, so it is the last
// function that tells whether the right change was made.
const KeylessAct kActs[] = {
    {"FavouriteRemoved", "/friend/delete", "full-list,high-level",
     [](Stage& s) {
       // Read before the tap, since the first item is another player once this one is gone.
       s.target = FirstFavourite();
       OpenFirstFavourite(s.app);
       s.app.Click("PopupProfileOther/favorite");
     },
     "whether your favourites were changed", "your favourites were changed as you asked",
     [](const Stage& s) { return !SvcPlayerFriendsStats::Instance().IsFriend(s.target); }},
    {"FavouriteAdded", "/friend/new", "returning",
     [](Stage& s) {
       // Margot is not a favourite yet, so the button that removes one in the row above adds her
       // here.
       s.margot.emplace(s.app, "Margot");
       s.target = s.margot->public_id();
       SvcProfile::Instance().ShowProfile(s.target, "Margot", true);
       s.app.WaitFor("PopupProfileOther");
       s.app.Advance(1);
       s.app.Click("PopupProfileOther/favorite");
     },
     "whether your favourites were changed", "your favourites were changed as you asked",
     [](const Stage& s) { return SvcPlayerFriendsStats::Instance().IsFriend(s.target); }},
    {"Block", "/block/player", "full-list,high-level",
     [](Stage& s) {
       // Blocking also takes the player out of the favourites, which is what the final check looks
       // at.
       s.target = FirstFavourite();
       OpenFirstFavourite(s.app);
       s.app.Click("problem");
       s.app.Click("block");
       AnswerPopup(s.app, "BlackListProfile", "valid");
     },
     "whether this player was blocked", "is now blocked",
     [](const Stage& s) { return !SvcPlayerFriendsStats::Instance().IsFriend(s.target); }},
    {"PrivateAccount", "/player/update/private/account", "full-list,high-level",
     [](Stage& s) {
       OpenSettings(s.app);
       s.app.Click("privateAccount");
       AnswerPopup(s.app, "PopupConfirmePrivateAccountKey", "valid");
     },
     "whether your change was saved", "your change was saved",
     [](const Stage&) { return LocalPlayerOrEmpty()->IsPrivateAccount(); }},
    {"ChatSwitchedOff", "/chat/lock", "returning",
     [](Stage& s) {
       s.OpenChat();
       s.app.Click("chatSwitch");
     },
     "whether the chat was changed", "the chat was changed as you asked",
     [](const Stage& s) { return s.app.Text("chat").contains("You have switched"); }},
    {"ChatCleared", "/chat/hide", "returning",
     [](Stage& s) {
       s.OpenChat();
       // Margot speaks first and is given time to be heard, so that there is a line for the
       // clearing to take away.
       s.margot->Say(s.game, "Hello again!");
       s.app.Advance(5);
       s.app.Click("trashChat");
       s.app.Click("TrashHistoric/valid");
     },
     "whether the chat was changed", "the chat was changed as you asked",
     [](const Stage& s) { return !s.app.Text("chat").contains("Hello again!"); }},
    {"Resign", "/play/resign", "returning",
     [](Stage& s) {
       s.OpenChat();
       s.app.Click("chatResign");
       s.app.Click(s.app.PopupKey() + "/valid");
     },
     "whether the game was ended", "The game was ended",
     [](const Stage& s) {
       // Looks for this one game by its id, as the player may have other games waiting for a move.
       const auto& games = SvcPlayerGames::Instance().Data();
       return std::ranges::none_of(games->yourMoves,
                                   [&](const auto& g) { return g->id == s.game; });
     }},
    {"Recovery", "/player/account/recovery", "recovery",
     [](Stage& s) {
       // Recovery moves the player to another account, so the id must differ from this one as well
       // as the name being the earlier one.
       s.target = QString::number(AppContext::Instance().LocalPlayerId());
       OpenSettings(s.app);
       s.app.Click("recovery");
       AnswerPopup(s.app, "PopupRecoveryAccount", "valid");
     },
     "whether your earlier account was recovered", "your earlier account was recovered",
     [](const Stage& s) {
       return LocalPlayerOrEmpty()->Name() == "Noa 1987" &&
              QString::number(AppContext::Instance().LocalPlayerId()) != s.target;
     }},
    {"SignOut", "/player/logout/withinfo", "returning",
     [](Stage& s) {
       OpenSettings(s.app);
       s.app.Click("signOut");
     },
     "whether you were signed out", "signed out, as you asked",
     [](const Stage& s) { return s.app.Level() == "Login"; }},
    {"AccountDeleted", "/player/account/delete", "returning",
     [](Stage& s) {
       // Only a linked account can be deleted.
       LinkGoogle(s.app);
       OpenSettings(s.app);
       s.app.Click("deleteAccount");
       AnswerPopup(s.app, "DeleteAccount", "valid");
     },
     "whether your account was deleted", "Your account was deleted",
     [](const Stage& s) { return s.app.Level() == "Login"; }},
};

class AwaitedAct : public testing::TestWithParam<KeylessAct> {};

TEST_P(AwaitedAct, IsToldAsAwaitedAndThenWhatBecameOfIt) {
  const KeylessAct& keyless = GetParam();
  Stage stage(keyless.scenario);
  App& app = stage.app;
  app.SignInAsGuest();
  app.Settle();
  // Shared, because the handler is kept as a copyable function and its copies must count down
  // together.
  auto lost = std::make_shared<int>(kLostTries);
  app.http().Handle(keyless.path, [&app, lost](const SentRequest& request) {
    // Served before the answer is dropped: the server has acted each time, and the app alone does
    // not know it.
    const HttpResponse reply = app.Serve(request);
    // The count goes 3, 2, 1, 0 over the three lost tries and reaches -1 on the fourth, whose
    // reply is passed on.
    return --*lost < 0 ? reply : HttpFailure(HttpState::kTimedOut);
  });
  // Runs after the handler is in place, or the first try would be answered at once and nothing
  // would be awaited.
  keyless.act(stage);
  const double asked = Time::RealTime();

  app.Await(
      "a word", [&] { return app.Text().contains(keyless.awaited); }, kTimeOut + 5);
  EXPECT_LE(Time::RealTime() - asked, kTimeOut + 5) << "no longer than one time-out";
  // The act is still unsettled here, yet the player must be able to go on using the app.
  EXPECT_FALSE(SvcSpinner::Instance().hasSpinner(keyless.path)) << "the screen is released";
  for (const char* failure : {"try again", "took too long", "couldn't", "could not"}) {
    EXPECT_FALSE(app.Text().contains(failure)) << app.Text().toStdString();
  }
  app.Screenshot(QString("awaited_") + keyless.name);
  AnswerPopup(app, app.PopupKey(), "valid");

  // Nothing is tapped between the two popups, so the news has to come from the app's own repeated
  // tries.
  app.Await(
      "the news", [&] { return app.Text().contains(keyless.news); }, kSettling);
  app.Screenshot(QString("news_") + keyless.name);
  AnswerPopup(app, app.PopupKey(), "valid");
  app.Settle();
  // Once the news is closed no further popup may follow, so the outcome is told a single time.
  EXPECT_EQ(app.PopupKey(), "");
  EXPECT_TRUE(keyless.shown(stage)) << "the screen shows what the server holds";
  const auto tries = app.http().Requests(keyless.path);
  // Three lost tries and the answered one make four. An ASSERT, as the loop below relies on there
  // being a first one.
  ASSERT_EQ(tries.size(), kLostTries + 1);
  for (const auto& sent : tries) {
    // The same key on every try marks them as one act, though the server was reached four times.
    EXPECT_EQ(sent.Param("requestKey"), tries.front().Param("requestKey")) << "acted once";
  }
}

// The name of the row ends the name of the test, so two rows must not share one.
INSTANTIATE_TEST_SUITE_P(EachKeylessAct, AwaitedAct, testing::ValuesIn(kActs),
                         [](const auto& info) { return std::string(info.param.name); });

// A player who signs out leaves their awaited acts behind: nothing of them is asked again, nor told
// to whoever signs in next.
TEST(SignOut, ForgetsTheActsWhoseAnswerIsAwaited) {
  App app({.scenario = "full-list,high-level"});
  app.SignInAsGuest();
  app.Settle();
  // Unlike the handler above, this one does not pass the request on, so the server never learns of
  // the removal.
  app.http().Handle("/friend/delete", HttpFailure(HttpState::kTimedOut));
  OpenFirstFavourite(app);
  app.Click("PopupProfileOther/favorite");
  app.Await(
      "a word", [&] { return app.Text().contains("whether your favourites were changed"); },
      kTimeOut + 5);
  AnswerPopup(app, app.PopupKey(), "valid");
  SvcProfile::Instance().HideProfile();
  app.Settle();
  // Counted just before the sign-out, so it takes in the first try and whatever quiet repeats came
  // after it.
  const int tries = app.http().Count("/friend/delete");

  OpenSettings(app);
  app.Click("signOut");
  app.WaitForLevel("Login");
  // From here the path answers again, so an act that was still remembered would go through and its
  // news would show.
  app.http().Handle("/friend/delete",
                    [&app](const SentRequest& request) { return app.Serve(request); });
  app.SignInAsGuest();
  // As long as the other test grants the news to arrive, so a late repeat would fall within it.
  app.Advance(kSettling, 1);
  app.Settle();
  EXPECT_EQ(app.http().Count("/friend/delete"), tries) << "not asked again";
  EXPECT_FALSE(app.Text().contains("favourites were changed")) << app.Text().toStdString();
  EXPECT_EQ(app.PopupKey(), "");
}

}  // namespace
}  // namespace tavlin::test
