// How an open game learns what has happened to it on the server.

#include <gmock/gmock.h>

#include "engine/core/clock.h"
#include "game_board/game_data/current_game.h"
#include "game_board/screen/gameboard_view.h"
#include "home/bets/svc_game_bet.h"
#include "protocol/dto/settings.h"
#include "server_client/player_data/list_game_extensions.h"
#include "server_client/player_data/svc_player_games.h"
#include "shell/push/tavlin_push_notification.h"
#include "support/account_steps.h"
#include "support/edited_replies.h"
#include "support/game_steps.h"
#include "support/printers.h"
#include "support/remote_player.h"

namespace tavlin::test {
namespace {

using ::testing::HasSubstr;

// Puts the player on a board that waits for a rival who has not yet answered the invitation. Tests
// choose what the rival does next: a first move accepts, a resignation declines.
class GameReloadJourney : public testing::Test {
 protected:
  /// The rival is invited with the player's first move.
  GameReloadJourney() {
    app.SignInAsGuest();
    StartGame(app, GameType::FRIEND_CODE, rival.public_id());
    // Kept because CurrentGame() follows the board, while the rival needs the id of this game
    // throughout.
    game = CurrentGame()->info->id;
    PlayBestMove(app);
  }

  App app{{.scenario = "returning"}};
  // Declared after app because members are built in that order and the rival is created with it.
  RemotePlayer rival{app, "Robin"};
  qint64 game = 0;
};

TEST_F(GameReloadJourney, ThePushOfTheRivalsMoveReplaysItAndTheirResignationEndsTheGame) {
  EXPECT_THAT(app.Text("status").toStdString(), HasSubstr("Robin"));
  app.Screenshot("game_rivals_turn");
  rival.PlayBestMove(game);
  // The test does nothing to reload the board. The rival's move has to arrive by itself within
  // five seconds.
  ASSERT_TRUE(app.AdvanceUntil([] { return IsYourTurn(*CurrentGame()); }, 5));
  app.Advance(1.25);
  app.Screenshot("game_rivals_letters_fly");
  PlayBestMove(app);

  rival.Resign(game);
  // The rival has already played, so leaving ends a running game and leads to its result. A rival
  // who resigns before any move declines the invitation, which gives another popup and leads home.
  app.WaitForPopup("CanceledState");
  app.Click("CanceledState/valid");
  app.WaitForLevel("EndOfGame");
}

TEST_F(GameReloadJourney, ADeclinedInvitationLeadsHome) {
  rival.Resign(game);
  app.WaitForPopup("RejectedState");
  app.Advance(0.5);
  app.Screenshot("game_rejected");
  app.Click("RejectedState/valid");
  app.WaitForLevel("Home");
}

TEST_F(GameReloadJourney, AGameThatStillWaitsCanBeCancelled) {
  app.Back();
  app.WaitForLevel("Home");
  // Three minutes pass away from the board, after which opening the still unanswered game offers
  // to cancel it.
  app.clock().Advance(180);
  OpenGame(app, game);
  app.WaitForPopup("Gameboard_AskDelayed");
  app.Advance(0.5);
  app.Screenshot("game_cancel_offer");
  // The back key closes the offer alone. The game stays open and nothing is resigned, so the offer
  // can come again at the next opening.
  app.Back();
  app.WaitUntilGone("Gameboard_AskDelayed");
  app.Settle();
  EXPECT_EQ(app.http().Count("/play/resign"), 0) << "the key waits on";
  EXPECT_EQ(app.Level(), "Gameboard");

  app.Back();
  app.WaitForLevel("Home");
  OpenGame(app, game);
  app.WaitForPopup("Gameboard_AskDelayed");
  app.Click("choice1");
  app.WaitForLevel("Home");
  EXPECT_EQ(app.http().Count("/play/resign"), 1);
}

TEST_F(GameReloadJourney, TheBackKeyOnTheLastSkipsQuestionKeepsTheGameAndTheStakes) {
  // Uses up the player's skips. The rival moves before each round, as the number of skips is read
  // when it is the player's turn again.
  for (rival.PlayBestMove(game), WaitForTurn(app); CurrentGame()->info->amountSkipAvailable > 0;
       rival.PlayBestMove(game), WaitForTurn(app)) {
    SkipTurn(app);
  }
  const int coins = CoinsOnServer(app);
  app.http().ClearRequests();

  app.Click("skip");
  app.WaitForPopup("PopupPlayOrResign");
  app.Back();
  app.WaitUntilGone("PopupPlayOrResign");
  app.Settle();
  EXPECT_EQ(app.http().Count("/play/resign"), 0);
  EXPECT_EQ(CoinsOnServer(app), coins);
  bool running = false;
  // Asked from the rival's side, where a running game in which the player is to move stands among
  // theirMoves.
  for (const auto& row : rival.Games().theirMoves) running = running || row->id == game;
  EXPECT_TRUE(running);
  PlayBestMove(app);
}

TEST_F(GameReloadJourney, ATimeOutAndTheRivalsAnswerAreDrawnThoughTheTurnIsTheSame) {
  rival.PlayBestMove(game);
  WaitForTurn(app);
  const server::Board before = ShownPosition().board;

  // The player's time runs out and the rival answers while the client knows nothing of either. It
  // is the player's turn before and after, so the turn alone cannot show that the board is out of
  // date.
  app.clock().Advance(25 * 60 * 60);
  rival.PlayBestMove(game);
  app.Step();
  WaitForBoard(app);
  EXPECT_NE(ShownPosition().board, before);
  PlayBestMove(app);
}

// The reload follows the refusal at once: the player is told what the board shows.
TEST_F(GameReloadJourney, AMoveOnAStaleBoardIsToldAsTheBoardThatTheReloadShows) {
  rival.PlayBestMove(game);
  WaitForTurn(app);
  app.http().Script("/play/word2", RefusalWith("GA1004"));
  // A legal move, so that the app sends it and meets the scripted refusal.
  LayWord(app, LegalMoves().at(0).tiles);
  app.Click("playWord");
  app.WaitForPopup("retry_Error_NET_GA1004");
  app.Settle();
  app.Advance(0.5);
  app.Screenshot("game_stale_move");
  EXPECT_EQ(ShownPosition().board, ServerPosition().board);
  const QString told = app.Text("retry_Error_NET_GA1004");
  EXPECT_TRUE(told.contains("now shows its latest move")) << told.toStdString();
  // The text describes the board and must not ask for a repeat, since the reload has already taken
  // place.
  EXPECT_FALSE(told.contains("again")) << told.toStdString();
}

TEST_F(GameReloadJourney, AGameErrorReloadsOnceEvenWhenTheReloadFailsAlike) {
  rival.PlayBestMove(game);
  WaitForTurn(app);
  const HttpResponse stale = RefusalWith("GA1004");
  app.http().Script("/play/word2", stale);
  // The reload gets the same error as the move. If that error led to another reload, the two would
  // follow each other without end; three seconds give a second one time to show itself.
  app.http().Handle("/game/load2", stale);
  app.http().ClearRequests();

  LayWord(app, LegalMoves().at(0).tiles);
  app.Click("playWord");
  app.Advance(3);
  EXPECT_EQ(app.http().Count("/game/load2"), 1);
  EXPECT_EQ(ShownPosition().rack, ServerPosition().rack);
}

TEST_F(GameReloadJourney, OnlyAFreshPushOfAMoveInThisGameReloadsIt) {
  using enum TavlinPushNotification::NotificationType;
  // The version the board already has. A push of this version still reloads, while one of an older
  // version is accepted and needs no load.
  const int version = CurrentGame()->newState->version;
  const struct {
    TavlinPushNotification::Notification push;
    // Whether the view takes the push as its own. Another game's push and a nudge are left to
    // others.
    bool handled;
    // Loads expected for the two deliveries together.
    int loads;
  } cases[] = {
      {{.TypeId = TypePlay, .GameId = game, .GameVersion = version}, true, 1},
      {{.TypeId = TypePlay, .GameId = game, .GameVersion = version - 1}, true, 0},
      {{.TypeId = TypeWon, .GameId = game, .GameVersion = version, .IsWakeup = true}, true, 0},
      {{.TypeId = TypePlay, .GameId = game + 1, .GameVersion = version}, false, 0},
      {{.TypeId = TypeNudge, .GameId = game, .GameVersion = version}, false, 0},
  };
  auto* view = GetComponent<GameboardView>(app.Find("Gameboard"));
  for (const auto& [push, handled, loads] : cases) {
    app.http().ClearRequests();
    const auto notification = TavlinPushNotification::CreateByNotification(push, {});
    // The second finds the reload under way.
    for (int twice = 0; twice < 2; ++twice) {
      EXPECT_EQ(view->OnRemoteNotification(*notification), handled);
    }
    // Lets the reload finish, or its request would be counted in the next case.
    app.Settle();
    EXPECT_EQ(app.http().Count("/game/load2"), loads) << notification->ToString();
  }
}

TEST_F(GameReloadJourney, TheScorePanelsOpenBothProfiles) {
  app.Click("opponentPanel");
  app.WaitFor("PopupProfileOther");
  app.Advance(1);
  app.Screenshot("game_rivals_profile");
  EXPECT_EQ(app.Text("PopupProfileOther/playerName"), "Robin");
  // The rival's profile offers no new game when it is opened from a board with that rival.
  EXPECT_FALSE(app.Shows("PopupProfileOther/play"));
  app.Back();
  app.WaitUntilGone("PopupProfileOther");

  app.Click("playerPanel");
  app.WaitFor("PopupProfileMe");
  app.Advance(1);
  app.Screenshot("game_own_profile");
  app.Back();
  app.WaitUntilGone("PopupProfileMe");
  EXPECT_EQ(app.Level(), "Gameboard");
}

// Nothing tells of a new name but the games list, which the board follows.
TEST_F(GameReloadJourney, TheRivalsNewNameReachesTheBoardAndTheProfileOpenedFromIt) {
  rival.Rename("Robyn");
  // Two minutes in steps of half a second, long enough for the games list to be fetched anew and
  // bring the name to the board.
  app.Advance(125, 0.5);
  EXPECT_THAT(app.Text("status").toStdString(), HasSubstr("Robyn"));
  app.Click("opponentPanel");
  app.WaitFor("PopupProfileOther");
  EXPECT_EQ(app.Text("PopupProfileOther/playerName"), "Robyn");
}

// The chat's way out says what it costs, as the game stands now.
TEST_F(GameReloadJourney, TheChatsWayOutFollowsTheRivalsAcceptance) {
  app.Click("openChat");
  app.Advance(0.5);
  EXPECT_EQ(app.Text("chatResign"), "Leave and keep my stake");
  // The rival's first move accepts the invitation. The stake can be lost from then on, and the
  // chat, still open, has to change its text.
  rival.PlayBestMove(game);
  ASSERT_TRUE(app.AdvanceUntil([] { return IsYourTurn(*CurrentGame()); }, 5));
  app.Advance(2);
  EXPECT_EQ(app.Text("chatResign"), "Resign and lose my stake");
}

TEST(ComputerJourney, ItsDelayIsCountedDownAndItsMoveFetchedThreeSecondsLater) {
  App app({.scenario = "returning"});
  // Set before signing in, so that the client receives the shortened delay with its settings.
  EditReplies<dto::PropertiesDto>(app, "/settings/global", [](dto::PropertiesDto& settings) {
    for (const auto& entry : settings.entries) {
      if (entry->key == "games.remoteai.refreshdelay") entry->value = "10";
    }
  });
  app.SignInAsGuest();
  StartGame(app);
  PlayBestMove(app);
  app.http().ClearRequests();
  const QString earlier = app.Text("status");
  EXPECT_THAT(earlier.toStdString(), HasSubstr("plays in"));
  app.Advance(2);
  EXPECT_NE(app.Text("status"), earlier);
  app.Screenshot("game_computer_countdown");

  ASSERT_TRUE(app.AdvanceUntil([&] { return app.http().Count("/game/load2") > 0; }));
  // The move is fetched three seconds after the delay of ten, so 13 seconds after the last move,
  // give or take one.
  EXPECT_NEAR(ServerUnixTime() - CurrentGame()->newState->lastPlayedTimestamp, 13, 1);
}

TEST(NextGameJourney, TheFooterLeadsToAGameThatWaitsOrElseToANewOne) {
  for (const bool others_wait : {true, false}) {
    App app({.scenario = others_wait ? "full-list" : "returning"});
    app.SignInAsGuest();
    StartGame(app, GameType::BET_AND_WIN);
    const qint64 first = CurrentGame()->info->id;
    PlayBestMove(app);

    app.Click(others_wait ? "footerNextGame" : "footerNewGame");
    EXPECT_TRUE(app.AdvanceUntil([&] {
      // The next waiting game may ask for its stake before it opens, so that popup counts as
      // having arrived too.
      return others_wait ? CurrentGame()->info->id != first || app.PopupKey() == "HasToPayToPlay"
                         : app.Level() == "PreBetChoice";
    }));
  }
}

TEST(FlashBetJourney, TheTimerRunsOutAndTheTurnIsLost) {
  App app({.scenario = "flash-bet"});
  app.SignInAsGuest();
  SvcGameBet& bets = SvcGameBet::Instance();
  // The offer of the flash bet has to be there first, as its id is needed to start the game.
  ASSERT_TRUE(app.AdvanceUntil([&] { return bets.HasFlashBetConf(); }));
  StartGame(app, GameType::BET_AND_WIN, {}, bets.GetFlashBetConf()->id);
  PlayBestMove(app);
  app.Advance(20, 0.1);
  // The app returns to the foreground after twenty seconds, by which time the turn has come back
  // to the player.
  app.Resume();
  WaitForTurn(app);
  const QString earlier = app.Text("moveTimer");
  app.Advance(2);
  EXPECT_NE(app.Text("moveTimer"), earlier);
  app.Screenshot("game_flash_timer");

  // The player leaves the turn unused until the timer runs out, and is then told that it was
  // skipped.
  app.Advance(45, 0.1);
  app.WaitForPopup("Gameboard_Message_TURN_TIMEOVER");
  EXPECT_THAT(app.Text().toStdString(), HasSubstr("Your turn was skipped"));
  app.Advance(0.5);
  app.Screenshot("game_time_out");
}

/// Starts a game of the flash bet, which waits for whoever comes, and plays its first move. Returns
/// the bet's id.
QString StartAFlashGame(App& app) {
  SvcGameBet& bets = SvcGameBet::Instance();
  // The offer arrives some time after signing in, and reading its id before that would find no
  // bet.
  app.Await("the flash bet", [&] { return bets.HasFlashBetConf(); });
  const QString bet = bets.GetFlashBetConf()->id;
  StartGame(app, GameType::BET_AND_WIN, {}, bet);
  PlayBestMove(app);
  return bet;
}

// No push tells of a seat taken, and a server may offer no push at all: the board then asks for
// what the opponent does, often enough for a turn of a minute.
TEST(FlashBetJourney, TheOpponentsSeatAndQuickMoveAreSeenInTimeWithOrWithoutPush) {
  for (const bool push : {false, true}) {
    SCOPED_TRACE(push ? "push" : "no push");
    App app({.scenario = "flash-bet"});
    // The path of the push answers 404 for the whole run, so the board has to ask by itself.
    if (!push) app.http().Handle("/push/poll", HttpReply("no such path", 404));
    app.SignInAsGuest();
    // A newcomer, to whom the same bet is offered.
    RemotePlayer rival(app, "Robin");
    const QString bet = StartAFlashGame(app);
    const QString looking = "Looking for an opponent…";
    EXPECT_EQ(app.Text("status"), looking);

    const qint64 game = rival.JoinBet(bet);
    // The rival must have taken the free seat in the player's game and not have opened another.
    ASSERT_EQ(game, CurrentGame()->info->id);
    // The rival's time runs from the moment they sit down.
    app.Await(
        "the rival at the table", [&] { return app.Text("status") != looking; }, 6);
    EXPECT_EQ(Opponent(*CurrentGame()).name, "Robin");
    EXPECT_THAT(app.Text("status").toStdString(), HasSubstr("s."));
    rival.PlayBestMove(game);
    app.Await(
        "the rival's move", [&] { return IsYourTurn(*CurrentGame()); }, 6);
    WaitForTurn(app);
    const qint64 deadline = CurrentGame()->newState->playMoveTimeLimitUtcUnixTimestamp;
    // Of a turn of a minute, at least 50 seconds must remain. A move noticed after six seconds
    // leaves about 54; one noticed after fifteen would leave 45 and fail.
    EXPECT_GE(deadline - Time::UtcNow().toSecsSinceEpoch(), 50) << "seen too late";
    if (!push) app.Screenshot("game_flash_without_push");
  }
}

// Away from the board, the games list is what tells of a seat taken or, without push, of a move.
TEST(FlashBetJourney, WithoutPushTheHomeListTellsOfTheRivalsQuickMove) {
  App app({.scenario = "flash-bet"});
  app.http().Handle("/push/poll", HttpReply("no such path", 404));
  app.SignInAsGuest();
  RemotePlayer rival(app, "Robin");
  const QString bet = StartAFlashGame(app);
  // The board is left before the rival sits down, so the news has to come through the list.
  app.Back();
  app.WaitForLevel("Home");
  app.Advance(3);

  const qint64 game = rival.JoinBet(bet);
  rival.PlayBestMove(game);
  const auto& games = SvcPlayerGames::Instance();
  app.Await(
      "the player's turn in the list",
      [&] {
        const auto found = ListGameExtensions::FindGame(games.Data(), game);
        // The turn alone is not enough: the row must also name the rival, who was unknown when the
        // board was left.
        return found && found->YourMove && found->Item->opponentName == "Robin";
      },
      6);
}

}  // namespace
}  // namespace tavlin::test
