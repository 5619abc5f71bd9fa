/*
 * Takes finished games through the end screen and checks the prize, the rematch, the statistics
 * and the ways out. Games come to their end in three ways: staged as finished in the list, played
 * to the end here, or ended by an opponent's resignation. Coins are compared with those on the
 * server, because a gain can arrive both with the loaded purse and with the winning move and must
 * count once. Where the server would not produce a case by itself, its reply is edited on the way
 * to the app.
 */
#include <gmock/gmock.h>

#include "engine/core/wiring.h"
#include "engine/scene/rect_transform.h"
#include "home/bets/svc_game_bet.h"
#include "local_server/rules/position.h"
#include "platform/storage/key_value_store.h"
#include "protocol/dto/moves.h"
#include "protocol/pruvel_helper.h"
#include "server_client/network/cc.h"
#include "server_client/player_data/svc_player_friends_stats.h"
#include "server_client/player_data/svc_player_inventory.h"
#include "shell/app_root/tavlin_app_delegate.h"
#include "shell/app_root/tavlin_app_root.h"
#include "shell/push/push_notifications.h"
#include "support/bet_steps.h"
#include "support/edited_replies.h"
#include "support/game_steps.h"
#include "support/home_steps.h"
#include "support/recording_analytics.h"
#include "support/remote_player.h"

namespace tavlin::test {
namespace {

/// Opens a finished game from the list and watches it end.
void OpenResult(App& app, const QString& opponent) {
  // The game passes over its board before the result appears, hence the longer limit for the last
  // wait.
  ArriveHome(app);
  OpenGameFromList(app, GameAgainst(opponent)->id);
  app.WaitForLevel("EndOfGame", 60);
}

/// Waits for the level, past the interstitial that may follow a win.
void Proceed(App& app, const QString& button, const QString& level) {
  app.Click(button);
  // Either the level or the ad may come first, so the wait accepts both. Waiting for the level
  // alone would hang behind an open ad.
  ASSERT_TRUE(app.AdvanceUntil([&] { return app.Level() == level || app.Shows("closeAd"); }));
  if (app.Shows("closeAd")) app.Click("closeAd");
  app.WaitForLevel(level);
}

TEST(EndOfGame, AWinShowsItsPrizeAndLeadsThroughTheReplayToARematch) {
  App app({.scenario = "full-list"});
  OpenResult(app, "Edda");
  Inspect(app, "end_won");
  // Kept from before the rematch, because CurrentGame() is another game afterwards and would no
  // longer tell the next game's id and bet.
  const auto finished = GetFinishedDto(*CurrentGame());
  EXPECT_EQ(app.Text("majorTitle"), "Victory!");
  EXPECT_EQ(app.Text("gain"), "40");
  EXPECT_TRUE(app.Shows("me/cup"));
  EXPECT_FALSE(app.Shows("them/cup"));

  app.Click("favorite");
  app.Settle();
  EXPECT_TRUE(SvcPlayerFriendsStats::Instance().IsFriend(Opponent(*CurrentGame()).publicId));

  app.Click("replay");
  app.WaitForLevel("ReplayGameboard");
  app.Settle();
  // The recorder starts after the replay has opened, so it hears only what the way back reports.
  // Returning to the end screen must not report the end of the game again.
  RecordingAnalytics analytics;
  app.Back();
  app.WaitForLevel("EndOfGame");
  EXPECT_TRUE(app.Shows("history"));
  EXPECT_THAT(analytics.Take(), testing::IsEmpty()) << "the game has ended only once";

  const int coins = CoinsOnServer(app);
  Proceed(app, "rematch", "Gameboard");
  EXPECT_EQ(CurrentGame()->info->id, finished->nextGameId);
  EXPECT_EQ(CoinsOnServer(app), coins - finished->nextBet);
}

/// The most coins that the counter shows until `until` holds.
int MostCoinsShownUntil(App& app, const std::function<bool()>& until) {
  int most = 0;
  EXPECT_TRUE(app.AdvanceUntil(
      [&] {
        // The separator is removed before the conversion: toInt() gives 0 for "1,240" but 1240 for
        // "1240".
        if (app.Shows("coins")) most = std::max(most, app.Text("coins").remove(',').toInt());
        most = std::max(most, SvcPlayerInventory::Instance().CoinsCount());
        return until();
      },
      60));
  return most;
}

// The purse that the home screen has loaded holds the gain of a game won meanwhile already, and
// the gain of one's own winning move arrives with it.
TEST(EndOfGame, AGameAddsItsGainToThePurseOnce) {
  App app({.scenario = "full-list"});
  ArriveHome(app);
  const int purse = CoinsShown(app);
  ASSERT_EQ(purse, CoinsOnServer(app));
  OpenGameFromList(app, GameAgainst("Edda")->id);
  // This game was won before the purse was loaded, so the most that may be seen is the purse
  // itself.
  EXPECT_EQ(MostCoinsShownUntil(app, [&] { return app.Level() == "EndOfGame"; }), purse);
  app.Click("close");
  app.WaitForLevel("Home");
  EXPECT_EQ(CoinsShown(app), purse);

  App winner({.scenario = "match-point"});
  ArriveHome(winner);
  OpenGame(winner);
  const int before = CoinsOnServer(winner);
  const int gain = CurrentGame()->info->bet->gain;
  ASSERT_GT(gain, 0);
  PlayToEnd(winner);
  // Here the gain is not in the purse yet. The counter must reach the old coins plus the gain and
  // go no higher.
  EXPECT_EQ(MostCoinsShownUntil(winner, [&] { return winner.Level() == "EndOfGame"; }),
            before + gain);
  EXPECT_EQ(CoinsOnServer(winner), before + gain);
}

// Left before the winning move has been shown, the board cannot count the gain: the purse is
// the server's then.
TEST(EndOfGame, AGainReachesThePurseWhenTheBoardIsLeftBeforeItIsShown) {
  App app({.scenario = "match-point"});
  ArriveHome(app);
  OpenGame(app);
  WaitForTurn(app);
  // The move is sent without waiting for it to be shown. The game is finished in the data already,
  // while the board has not counted the gain.
  SendMove(app, LegalMoves().front());
  ASSERT_TRUE(IsFinished(*CurrentGame()));
  app.Back();
  ASSERT_TRUE(app.AdvanceUntil([&] { return app.Level() == "Home" || app.Shows("closeAd"); }));
  if (app.Shows("closeAd")) app.Click("closeAd");
  app.WaitForLevel("Home");
  EXPECT_EQ(CoinsShown(app), CoinsOnServer(app));
}

TEST(EndOfGame, LeavingALostGameDeclinesItsRematchOnce) {
  App app({.scenario = "full-list"});
  OpenResult(app, "Lorenzo");
  Inspect(app, "end_lost");
  EXPECT_EQ(app.Text("majorTitle"), "Defeat");
  EXPECT_TRUE(app.Text("EndOfGame/title").contains("Lorenzo"));
  EXPECT_FALSE(app.Shows("gain"));

  // The answer is held so that the second click falls into the time in which the first request is
  // still under way. Without a guard that click would send a second one.
  app.http().Hold("/play/resign");
  app.Click("close");
  app.Click("close");
  app.http().Release("/play/resign");
  app.WaitForLevel("Home");
  app.Settle();
  EXPECT_EQ(app.http().Count("/play/resign"), 1);
  // The lookup throws when the list has no game against this opponent, so this proves that the
  // declined rematch is gone as well.
  EXPECT_THROW(GameAgainst("Lorenzo"), Error);
}

TEST(EndOfGame, ARematchThatCannotStartEndsTheGameOnceHoweverOftenItIsPressed) {
  App app({.scenario = "full-list"});
  OpenResult(app, "Lorenzo");
  // The count of finished games is read from the stored value, which shows a repeated end even
  // when the screen looks the same.
  const auto finished_games = [] { return Wiring::Get<IKeyValueStore>().GetInt("AdjGameEvt"); };
  const int before = finished_games();
  for (int press = 0; press < 3; ++press) {
    // The coins are taken away again on each pass, so that the rematch is answered with an offer
    // of coins and not with a new game.
    SvcPlayerInventory::Instance().SetCoinsCount(0);
    app.Click("rematch");
    app.Settle();
    const QString offer = app.PopupKey();
    ASSERT_TRUE(offer.contains("Coins")) << offer.toStdString();
    app.Click(offer + "/cancel");
    app.WaitUntilGone(offer);
    EXPECT_EQ(app.Level(), "EndOfGame");
  }
  // Three presses count as one finished game: a count of 4 before must be 5 now, not 7.
  EXPECT_EQ(finished_games(), before + 1);
}

TEST(EndOfGame, TheBackKeyLeadsHomeAndNotToTheFinishedBoard) {
  App app({.scenario = "full-list"});
  OpenResult(app, "Lorenzo");
  const qint64 rematch = GetFinishedDto(*CurrentGame())->nextGameId;

  app.Back();
  app.WaitForLevel("Home");
  app.Settle();

  // The request must name the rematch and not the finished game, which has nothing left to resign
  // from.
  EXPECT_EQ(app.http().Last("/play/resign").Param("gameId"), ToText(rematch));
  EXPECT_THROW(GameAgainst("Lorenzo"), Error);
}

TEST(EndOfGame, AResignationPaysThePrizeAndOffersNoRematch) {
  App app({.scenario = "returning"});
  ArriveHome(app);
  RemotePlayer ada(app, "Ada");
  const qint64 game = ada.Invite();
  // The player's turn is passed from another device, so this app has no part in the game until it
  // opens it from the list.
  RemotePlayer::OnAnotherDevice(app).Pass(game);
  ada.Resign(game);
  app.Advance(2);

  OpenGameFromList(app, game);
  // The resignation is told in a popup first, and the end screen comes only after it has been
  // answered.
  AnswerPopup(app, "CanceledState");
  app.WaitForLevel("EndOfGame");
  Inspect(app, "end_resigned");
  EXPECT_TRUE(app.Shows("abandon") && app.Shows("gain"));
  EXPECT_FALSE(app.Shows("rematch") || app.Shows("cantRematch"));

  Proceed(app, "continue", "Home");
  EXPECT_EQ(CoinsShown(app), CoinsOnServer(app));
}

TEST(EndOfGame, AGameOnOneDeviceHasAWinnerButNoPrizeAndNoRival) {
  App app({.scenario = "returning"});
  ArriveHome(app);
  StartGame(app, GameType::PASS_AND_PLAY);
  PlayToEnd(app);
  app.WaitForLevel("EndOfGame", 60);
  Inspect(app, "end_pass_and_play");

  // The winner is given as an index: 0 means player1, anything else player2.
  const bool first_won = GetFinishedDto(*CurrentGame())->winner == 0;
  const auto& info = *CurrentGame()->info;
  const QString winner = (first_won ? info.player1 : info.player2)->name;
  // The cup marks the winning panel, so the name is looked for in the panel that has it, whoever
  // won.
  EXPECT_TRUE(app.Text(app.Shows("me/cup") ? "me" : "them").contains(winner));
  for (const char* hidden : {"EndOfGame/title", "gain", "history", "favorite"})
    EXPECT_FALSE(app.Shows(hidden)) << hidden;

  Proceed(app, "continue", "Home");
  app.Settle();
  EXPECT_FALSE(app.Shows("sameDevice"));
}

TEST(EndOfGame, ARefusalWithdrawsOnlyItsOwnRematch) {
  App app({.scenario = "full-list"});
  OpenResult(app, "Edda");
  const qint64 rematch = GetFinishedDto(*CurrentGame())->nextGameId;
  auto* screen = GetComponent<ITavlinAppDelegate>(app.Find("EndOfGame"));

  // The return value tells whether the screen has taken the notification as its own. One for
  // another game, here the next id, must be turned down and leave the rematch button alone.
  EXPECT_FALSE(screen->OnRemoteNotification(RejectPushNotification({.GameId = rematch + 1})));
  EXPECT_TRUE(app.Shows("rematch"));
  EXPECT_TRUE(screen->OnRemoteNotification(RejectPushNotification({.GameId = rematch})));
  Inspect(app, "end_no_rematch");
  EXPECT_TRUE(app.Shows("cantRematch"));
  Proceed(app, "continue", "Home");
}

TEST(EndOfGame, ASpecialBetDressesTheRematchAndATimeOutIsNamed) {
  App app({.scenario = "full-list,crazy-time"});
  // The real answer is fetched from the local server and only its bet is changed. The special
  // bet's id is read when a game is loaded, not when the handler is set, as the app has not
  // reached the home screen yet at this point.
  app.http().Handle("/game/load2", [&](const SentRequest& request) {
    auto game = PruvelHelper::deserialize<GameData>(app.Serve(request).body);
    game->info->bet->type = dto::BetTypeDto::CRAZY_TIME_BET;
    game->info->bet->id = SvcGameBet::Instance().GetSpecialBetConf()->id;
    return HttpReply(PruvelHelper::serialize(*game));
  });
  ArriveHome(app);
  AnswerPopup(app, "Special_Bet_Crazy_Time_Popup");
  OpenGameFromList(app, GameAgainst("Edda")->id);
  app.WaitForLevel("Gameboard");
  // The message is written into the loaded game before the end screen opens, and the level is
  // switched by hand, so the screen finds a game that ended by a time-out.
  CurrentGame()->newState->boardMessage = dto::BoardMessageDto::TURN_TIMEOVER;
  TavlinAppRoot::Root()->SwitchToLevel("EndOfGame");
  app.WaitForLevel("EndOfGame");
  Inspect(app, "end_special_bet");
  EXPECT_TRUE(app.Shows("specialBet/timer"));
  EXPECT_TRUE(app.Shows("hisTurnTimeOver"));
  EXPECT_FALSE(app.Shows("yourTurnTimeOver"));
}

TEST(EndOfGame, AWinAgainstTheComputerShowsTheRecord) {
  App app({.scenario = "match-point"});
  ArriveHome(app);
  OpenGame(app);
  PlayToEnd(app);
  app.WaitForLevel("EndOfGame", 60);
  Inspect(app, "end_computer");
  EXPECT_TRUE(app.Shows("history"));
  Proceed(app, "close", "Home");
  EXPECT_EQ(CoinsShown(app), CoinsOnServer(app));
}

// Whoever did better in a statistic shows there with the picture of their panel, beside their own
// value, won or lost.
TEST(EndOfGame, TheComputerLeadsAStatisticWithItsOwnPicture) {
  for (const int winner : {0, 1}) {
    SCOPED_TRACE(winner);
    App app({.scenario = "match-point"});
    // The winner is replaced in the reply that ends the game. Replies to earlier moves hold no
    // such event, so Find gives nothing and they pass unchanged.
    EditReplies<dto::PlayWord2ResponseDto>(app, CC::PLAY_WORD2_PATH, [winner](auto& reply) {
      const auto& events = reply.delta.OrEmpty().events;
      if (const auto finished = events.template Find<dto::GameFinishedDto>()) {
        finished->winner = winner;
        // The computer's word is the longer one.
        finished->longestWordStats =
            winner == 0 ? dto::GameStatsDto{3, 9} : dto::GameStatsDto{9, 3};
      }
    });
    ArriveHome(app);
    OpenGame(app);
    PlayToEnd(app);
    app.WaitForLevel("EndOfGame", 60);
    Inspect(app, Format("end_computer_leads_{0}", winner));
    const auto picture = [&](const QString& path) { return app.Find(path)->property("source"); };
    EXPECT_EQ(picture("longest/leader"), picture("them/avatar"));
    EXPECT_NE(picture("longest/leader"), picture("me/avatar"));
    // Each picture stands on the side of its player's value, not between the two.
    const auto side = [&](const QString& line) {
      return WorldRect(app.Find(line + "/leader")).center().x() -
             WorldRect(app.Find(line)).center().x();
    };
    EXPECT_GT(side("longest"), 40);
    // The winner played more tiles.
    EXPECT_GT(winner == 0 ? -side("played") : side("played"), 40);
  }
}

// The move that wins this staged game lies on a vortex, and the server keeps its word on show.
TEST(EndOfGame, AWinOnAVortexLeavesTheWinningWordOnTheBoard) {
  App app({.scenario = "match-point"});
  ArriveHome(app);
  OpenGame(app);
  WaitForTurn(app);
  const server::Position before = ServerPosition();
  const auto moves = LegalMoves();
  // Looks for a move that lies on a vortex and also ends the game. If the active player lacks 20
  // points, a vortex move worth 20 or more is taken, while a higher one without a vortex is passed
  // over.
  const auto win = std::ranges::find_if(moves, [&](const server::Move& move) {
    return move.vortex && before.scores[before.active] + move.points >= server::kWinningScore;
  });
  // Stops the test when the staged game offers no such move, since the iterator is dereferenced
  // next.
  ASSERT_NE(win, moves.end());

  PlayMove(app, *win);
  ASSERT_EQ(app.Level(), "Gameboard");
  ASSERT_TRUE(IsFinished(*CurrentGame()));
  const server::Board kept = ServerPosition().board;
  // An empty board on the server would make the comparison after it meaningless: it would hold for
  // a board wiped on both sides.
  EXPECT_NE(kept.Text(), server::Board().Text());
  EXPECT_EQ(ShownPosition().board.Text(), kept.Text());
  app.Screenshot("end_vortex_win_board");
  app.WaitForLevel("EndOfGame", 60);
  app.Advance(1);
  Inspect(app, "end_vortex_win");
}

TEST(EndOfGame, ANewLevelUnlocksABetWhoseGameCanBePlayedAtOnce) {
  App app({.scenario = "match-point,level-up"});
  ArriveHome(app);
  OpenGame(app);
  PlayToEnd(app);
  AnswerPopup(app, "LevelUp_Popup");
  // Read before the next popup is answered, because that answer may start another game and
  // CurrentGame() would no longer hold the unlocked bet.
  const auto unlocked = GetUnlockBet(*CurrentGame());
  AnswerPopup(app, "UnlockBet_Popup", "bets_unlocked");
  app.Settle();
  // The question about paying does not come in every case, so it is answered only when it is
  // there.
  if (app.PopupKey() == "HasToPayToPlay") AnswerPopup(app, "HasToPayToPlay");
  EXPECT_TRUE(app.AdvanceUntil([&] { return CurrentGame()->info->id == unlocked->gameId; }));
}

}  // namespace
}  // namespace tavlin::test
