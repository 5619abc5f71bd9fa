// How an open game learns what has happened to it on the server.

#include <gmock/gmock.h>

#include "game_board/game_data/current_game.h"
#include "game_board/screen/gameboard_view.h"
#include "home/bets/svc_game_bet.h"
#include "protocol/dto/accounts.h"
#include "protocol/dto/error.h"
#include "protocol/pruvel_helper.h"
#include "shell/push/tavlin_push_notification.h"
#include "support/game_steps.h"
#include "support/printers.h"

namespace tavlin::test {
namespace {

using ::testing::HasSubstr;

/// A second person, who talks to the server directly.
class Rival {
 public:
  explicit Rival(App& app)
      : app_(app),
        account_(*PruvelHelper::deserialize<dto::FacebookConnectResponseDto>(
            app.Get("/rest/facebook/connect/fbid?playerId=0&locale=en_US&udid=rival").body)) {}

  const QString& publicId() const { return account_.publicId; }

  void Resign() { Send("/play/resign"); }
  void PlayBestMove() {
    const auto game = PruvelHelper::deserialize<GameData>(Send("/game/load2"));
    Send("/play/word2", Format("&gameVer={0}&word={1}", game->newState->version,
                               FormatTiles(LegalMoves(*game).at(0).tiles)));
  }

 private:
  QByteArray Send(const QString& path, const QString& more = {}) {
    return app_
        .Get(Format("/rest{0}?playerId={1}&gameId={2}{3}", path, account_.id,
                    CurrentGame()->info->id, more))
        .body;
  }

  App& app_;
  dto::FacebookConnectResponseDto account_;
};

class GameReloadJourney : public testing::Test {
 protected:
  /// The rival is invited with the player's first move.
  GameReloadJourney() {
    app.SignInAsGuest();
    StartGame(app, GameType::FRIEND_CODE, rival.publicId());
    PlayBestMove(app);
  }

  App app{{.scenario = "returning"}};
  Rival rival{app};
};

TEST_F(GameReloadJourney, ThePushOfTheRivalsMoveReplaysItAndTheirResignationEndsTheGame) {
  EXPECT_THAT(app.Text("status").toStdString(),
              HasSubstr(Opponent(*CurrentGame()).name.toStdString()));
  app.Screenshot("game_rivals_turn");
  rival.PlayBestMove();
  ASSERT_TRUE(app.AdvanceUntil([] { return IsYourTurn(*CurrentGame()); }, 5));
  app.Advance(1.25);
  app.Screenshot("game_rivals_letters_fly");
  PlayBestMove(app);

  rival.Resign();
  app.WaitForPopup("CanceledState");
  app.Click("CanceledState/valid");
  app.WaitForLevel("EndOfGame");
}

TEST_F(GameReloadJourney, ADeclinedInvitationLeadsHome) {
  rival.Resign();
  app.WaitForPopup("RejectedState");
  app.Advance(0.5);
  app.Screenshot("game_rejected");
  app.Click("RejectedState/valid");
  app.WaitForLevel("Home");
}

TEST_F(GameReloadJourney, AGameThatStillWaitsCanBeCancelled) {
  const qint64 game = CurrentGame()->info->id;
  app.Back();
  app.WaitForLevel("Home");
  app.clock().Advance(180);
  OpenGame(app, game);
  app.WaitForPopup("Gameboard_AskDelayed");
  app.Advance(0.5);
  app.Screenshot("game_cancel_offer");
  app.Click("choice1");
  app.WaitForLevel("Home");
  EXPECT_EQ(app.http().Count("/play/resign"), 1);
}

TEST_F(GameReloadJourney, ATimeOutAndTheRivalsAnswerAreDrawnThoughTheTurnIsTheSame) {
  rival.PlayBestMove();
  WaitForTurn(app);
  const server::Board before = ShownPosition().board;

  app.clock().Advance(25 * 60 * 60);
  rival.PlayBestMove();
  app.Step();
  WaitForBoard(app);
  EXPECT_NE(ShownPosition().board, before);
  PlayBestMove(app);
}

TEST_F(GameReloadJourney, AGameErrorReloadsOnceEvenWhenTheReloadFailsAlike) {
  rival.PlayBestMove();
  WaitForTurn(app);
  const HttpResponse stale =
      HttpReply(PruvelHelper::serialize(dto::ErrorResponseDto{.code = "GA1004"}));
  app.http().Script("/play/word2", stale);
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
  const qint64 game = CurrentGame()->info->id;
  const int version = CurrentGame()->newState->version;
  const struct {
    TavlinPushNotification::Notification push;
    bool handled;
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
    app.Settle();
    EXPECT_EQ(app.http().Count("/game/load2"), loads) << notification->ToString();
  }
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
      return others_wait ? CurrentGame()->info->id != first || app.PopupKey() == "HasToPayToPlay"
                         : app.Level() == "PreBetChoice";
    }));
  }
}

TEST(FlashBetJourney, TheTimerRunsOutAndTheTurnIsLost) {
  App app({.scenario = "flash-bet"});
  app.SignInAsGuest();
  SvcGameBet& bets = SvcGameBet::Instance();
  ASSERT_TRUE(app.AdvanceUntil([&] { return bets.HasFlashBetConf(); }));
  StartGame(app, GameType::BET_AND_WIN, {}, bets.GetFlashBetConf()->id);
  PlayBestMove(app);
  app.Advance(20, 0.1);
  app.Resume();
  WaitForTurn(app);
  const QString earlier = app.Text("moveTimer");
  app.Advance(2);
  EXPECT_NE(app.Text("moveTimer"), earlier);
  app.Screenshot("game_flash_timer");

  app.Advance(45, 0.1);
  app.WaitForPopup("Gameboard_Message_TURN_TIMEOVER");
  EXPECT_THAT(app.Text().toStdString(), HasSubstr("Your turn was skipped"));
  app.Advance(0.5);
  app.Screenshot("game_time_out");
}

}  // namespace
}  // namespace tavlin::test
