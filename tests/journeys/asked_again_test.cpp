// An act whose answer is awaited, asked for again by the player before the app has settled it: the
// answer is news of the earlier act, never the outcome of the new tap, and once it is told, the
// same act again is a new one.

#include <gtest/gtest.h>

#include "engine/core/wiring.h"
#include "foundation/model/app_context.h"
#include "game_board/game_data/current_game.h"
#include "protocol/dto/inventory.h"
#include "protocol/pruvel_helper.h"
#include "shell/app_root/tavlin_app_root.h"
#include "shell/blocking/svc_spinner.h"
#include "support/bet_steps.h"
#include "support/game_steps.h"
#include "support/home_steps.h"
#include "support/league_steps.h"
#include "support/recording_analytics.h"
#include "support/remote_player.h"

namespace tavlin::test {
namespace {

constexpr auto kPurchase = "/shop/virtual/purchase";

int RubiesOnServer(App& app) {
  return PruvelHelper::deserialize<dto::UserInventoryResponseDto>(
             app.Get(Format("/rest/player/inventory?playerId={0}",
                            AppContext::Instance().LocalPlayerId()))
                 .body)
      ->rubyCount;
}

/// The rubies that the server holds when the shop is open.
int OpenTheShop(App& app) {
  ArriveHomeUndisturbed(app);
  TavlinAppRoot::Root()->SwitchToLevel("Shop");
  app.WaitForLevel("Shop");
  app.Settle();
  return RubiesOnServer(app);
}

void BuyThePack(App& app) {
  app.Click("coins.250/buy");
  app.Click("valid");
}

// A gateway answers at once that the server did not answer it: the purchase is awaited, and the
// app's quiet try is most of a minute away when the player buys the same pack again.
TEST(PurchaseAskedAgain, IsToldAsTheEarlierPurchaseAndTheNextTapBuysAnother) {
  App app({.scenario = "returning"});
  const int rubies = OpenTheShop(app);
  auto lost = std::make_shared<int>(1);
  app.http().Handle(kPurchase, [&app, lost](const SentRequest& request) {
    const HttpResponse reply = app.Serve(request);
    return --*lost < 0 ? reply : HttpReply("Gateway Timeout", 504);
  });
  BuyThePack(app);
  app.Await("the word", [&] { return app.Text().contains("waiting to hear whether"); });
  AnswerPopup(app, app.PopupKey());
  app.Advance(5);
  ASSERT_EQ(app.http().Count(kPurchase), 1);

  BuyThePack(app);
  app.Await("the news", [&] { return app.Text().contains("purchase we were waiting to hear"); });
  EXPECT_FALSE(app.Text().contains("Your pack of 250")) << app.Text().toStdString();
  AnswerPopup(app, app.PopupKey());
  app.Settle();
  EXPECT_EQ(app.PopupKey(), "");
  EXPECT_FALSE(SvcSpinner::Instance().hasSpinner(kPurchase));
  EXPECT_EQ(RubiesOnServer(app), rubies - 5);
  EXPECT_EQ(app.Text("rubies").toInt(), rubies - 5);

  BuyThePack(app);
  app.Await("the pack", [&] { return app.Text().contains("Your pack of 250"); });
  AnswerPopup(app, app.PopupKey());
  app.Settle();
  EXPECT_EQ(RubiesOnServer(app), rubies - 10);
  EXPECT_EQ(app.Text("rubies").toInt(), rubies - 10);
  const auto tries = app.http().Requests(kPurchase);
  ASSERT_EQ(tries.size(), 3);
  EXPECT_EQ(tries[1].Param("requestKey"), tries[0].Param("requestKey"));
  EXPECT_NE(tries[2].Param("requestKey"), tries[0].Param("requestKey"));
}

// The first try reached nothing, and the board shows the move unplayed: the player plays it again.
TEST(MoveAskedAgain, IsPlayedOnceAndTheBoardMovesOn) {
  App app({.scenario = "returning"});
  app.SignInAsGuest();
  RemotePlayer margot(app, "Margot");
  const qint64 room = margot.Invite();
  OpenGame(app, room);
  WaitForTurn(app);
  const int version = CurrentGame()->newState->version;
  const auto move = LegalMoves().front();
  auto lost = std::make_shared<int>(1);
  app.http().Handle("/play/word2", [&app, lost](const SentRequest& request) {
    return --*lost < 0 ? app.Serve(request) : HttpFailure(HttpState::kTimedOut);
  });
  LayWord(app, move.tiles);
  app.Click("playWord");
  app.Await("the word", [&] { return app.Text().contains("whether your move went through"); });
  AnswerPopup(app, app.PopupKey());
  app.Settle();
  EXPECT_EQ(CurrentGame()->newState->version, version);

  LayWord(app, move.tiles);
  app.Click("playWord");
  app.Await("the move", [&] { return CurrentGame()->newState->version == version + 1; });
  if (app.Text().contains("it has been played")) AnswerPopup(app, app.PopupKey());
  app.Settle();
  EXPECT_EQ(app.PopupKey(), "");
  EXPECT_EQ(app.http().Count("/play/word2"), 2);
  EXPECT_TRUE(app.Text().contains("Waiting for")) << app.Text().toStdString();
  const auto tries = app.http().Requests("/play/word2");
  EXPECT_EQ(tries[1].Param("requestKey"), tries[0].Param("requestKey"));
}

// A game that the news tells of was created, or entered, all the same: it counts as the first one.
TEST(GameLater, IsCountedAsTheFirstGame) {
  const struct {
    const char* path;
    const char* news;
    std::function<void(App&)> act;
  } kActs[] = {
      {"/game/new/remote_ai", "game we were waiting to hear about was created",
       [](App& app) {
         OpenNewGame(app);
         app.Click("versusComputer");
       }},
      {"/game/load2", "in the game we were waiting to hear about",
       [](App& app) {
         OpenGameFromList(app, RemotePlayer(app, "Ada").Invite());
         app.Click("HasToPayToPlay/valid");
       }},
  };
  for (const auto& [path, news, act] : kActs) {
    SCOPED_TRACE(path);
    const auto attribution = std::make_shared<RecordingAttributionSdk>();
    App app({.scenario = "returning"});
    Wiring::Provide<IAttributionSdk>(attribution);
    ArriveHomeUndisturbed(app);
    attribution->events.clear();
    auto lost = std::make_shared<bool>(true);
    app.http().Handle(path, [&app, lost](const SentRequest& request) {
      const HttpResponse reply = app.Serve(request);
      if (!request.Params().contains("requestKey")) return reply;
      return std::exchange(*lost, false) ? HttpFailure(HttpState::kTimedOut) : reply;
    });
    act(app);
    app.Await("the word", [&] { return app.Text().contains("whether your game was created"); });
    AnswerPopup(app, app.PopupKey());
    app.Await(
        "the news", [&] { return app.Text().contains(news); }, 120);
    AnswerPopup(app, app.PopupKey());
    app.Settle();
    EXPECT_EQ(attribution->events, QStringList{"game01"});
    Wiring::Provide<IAttributionSdk>(nullptr);
  }
}

// Left behind while its answer is awaited, and over a long pause, a purchase is told of once,
// wherever the player is then, and the purse shown is the server's.
TEST(PurchaseLeftBehind, IsToldOnceWhereverThePlayerIs) {
  App app({.scenario = "returning"});
  const int rubies = OpenTheShop(app);
  auto lost = std::make_shared<bool>(true);
  app.http().Handle(kPurchase, [&app, lost](const SentRequest& request) {
    const HttpResponse reply = app.Serve(request);
    return std::exchange(*lost, false) ? HttpFailure(HttpState::kTimedOut) : reply;
  });
  BuyThePack(app);
  app.Await("the word", [&] { return app.Text().contains("waiting to hear whether"); });
  AnswerPopup(app, app.PopupKey());
  app.Back();
  app.WaitForLevel("Home");
  app.Pause();
  app.Resume(120);
  app.Await("the news", [&] { return app.Text().contains("purchase we were waiting to hear"); });
  AnswerPopup(app, app.PopupKey());
  EXPECT_FALSE(app.AdvanceUntil([&] { return !app.PopupKey().isEmpty(); }, 300))
      << app.PopupKey().toStdString();
  app.Settle();
  EXPECT_EQ(app.Level(), "Home");
  EXPECT_EQ(RubiesOnServer(app), rubies - 5);
  EXPECT_EQ(app.http().Count(kPurchase), 2);
}

}  // namespace
}  // namespace tavlin::test
