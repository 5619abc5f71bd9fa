// The server acts, and its answer never reaches the app, which sends the request again: by the
// player's "Try again", or by the flush after a long pause while it was still on its way. The act
// takes effect once, and the player is told what became of it.

#include <gtest/gtest.h>

#include "foundation/model/app_context.h"
#include "game_board/tutorial/svc_tutorial.h"
#include "protocol/dto/chat.h"
#include "protocol/dto/inventory.h"
#include "protocol/dto/rewards.h"
#include "protocol/pruvel_helper.h"
#include "server_client/player_data/svc_player_games.h"
#include "shell/app_root/tavlin_app_root.h"
#include "support/bet_steps.h"
#include "support/game_steps.h"
#include "support/home_steps.h"
#include "support/league_steps.h"
#include "support/remote_player.h"

namespace tavlin::test {
namespace {

/// What the server holds for the app's player.
struct Account {
  int rubies = 0;
  int coins = 0;
  int games = 0;
  int videos_left = 0;
  int messages = 0;

  bool operator==(const Account&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Account& a) {
  return out << "rubies " << a.rubies << ", coins " << a.coins << ", games " << a.games
             << ", videos left " << a.videos_left << ", messages " << a.messages;
}

template <typename Reply>
Reply Ask(App& app, const QString& path, const QString& query = {}) {
  return *PruvelHelper::deserialize<Reply>(
      app.Get(Format("/rest{0}?playerId={1}&{2}", path, AppContext::Instance().LocalPlayerId(),
                     query))
          .body);
}

Account OnServer(App& app, qint64 room) {
  const auto purse = Ask<dto::UserInventoryResponseDto>(app, "/player/inventory");
  const auto games = Ask<dto::ListGameResponseDto>(app, "/game/list");
  int videos = 0;
  for (const auto& video : Ask<dto::ListRewardAdsResponseDto>(app, "/rewardads/list").rewards) {
    videos += video->amount;
  }
  const int messages = room ? static_cast<int>(Ask<dto::ChatMessageListResponseDto>(
                                                   app, "/chat/messages2",
                                                   Format("roomId={0}&lastMessageId=-1", room))
                                                   .messages.size())
                            : 0;
  return {purse.rubyCount, purse.coinsCount,
          static_cast<int>(games.yourMoves.size() + games.theirMoves.size()), videos, messages};
}

class Journey {
 public:
  explicit Journey(const QString& scenario) : app({.scenario = scenario}) {}

  void OpenChat() {
    app.SignInAsGuest();
    margot.emplace(app, "Margot");
    room = margot->Invite();
    OpenGame(app, room);
    WaitForTurn(app);
    app.Click("openChat");
    app.Advance(0.5);
  }

  App app;
  std::optional<RemotePlayer> margot;
  qint64 room = 0;
};

struct Action {
  const char* name;
  const char* path;
  const char* scenario;
  std::function<void(Journey&)> prepare;
  /// Up to the moment at which the request has been sent.
  std::function<void(Journey&)> act;
  /// How the act changes the account.
  std::function<void(Account&)> effect;
  /// What the player sees of it.
  std::function<void(Journey&)> outcome;
};

void PrintTo(const Action& action, std::ostream* out) { *out << action.name; }

/// Leads the journey up to the act and gives what the server holds then, with the act's effect
/// when `acts`.
Account Prepare(Journey& journey, const Action& action, qint64 room, bool acts = true) {
  action.prepare(journey);
  journey.app.Settle();
  Account expected = OnServer(journey.app, room);
  if (acts) action.effect(expected);
  return expected;
}

void ExpectPurseShown(App& app) {
  app.Settle();
  const auto purse = Ask<dto::UserInventoryResponseDto>(app, "/player/inventory");
  EXPECT_EQ(app.Text("coins").remove(',').toInt(), purse.coinsCount);
}

const Action kActions[] = {
    {"Purchase", "/shop/virtual/purchase", "returning",
     [](Journey& j) {
       ArriveHomeUndisturbed(j.app);
       TavlinAppRoot::Root()->SwitchToLevel("Shop");
       j.app.WaitForLevel("Shop");
     },
     [](Journey& j) {
       j.app.Click("coins.250/buy");
       j.app.Click("valid");
     },
     [](Account& a) { a.rubies -= 5, a.coins += 250; },
     [](Journey& j) {
       j.app.Await("the pack", [&] { return j.app.Text().contains("Your pack of 250"); });
       EXPECT_EQ(j.app.Text().count("has arrived"), 1);
       ExpectPurseShown(j.app);
       EXPECT_EQ(j.app.Text("rubies").toInt(), OnServer(j.app, 0).rubies);
     }},
    {"ComputerGame", "/game/new/remote_ai", "returning",
     [](Journey& j) {
       ArriveHomeUndisturbed(j.app);
       OpenNewGame(j.app);
     },
     [](Journey& j) { j.app.Click("versusComputer"); },
     [](Account& a) { a.coins -= 10, ++a.games; },
     [](Journey& j) { j.app.WaitForLevel("Gameboard"); }},
    {"RandomOpponentBet", "/game/new/bet_and_win", "returning",
     [](Journey& j) {
       ArriveHomeUndisturbed(j.app);
       OpenNewGame(j.app, "versusRandom", "BetChoiceV2");
     },
     [](Journey& j) { j.app.Click("betCopper"); }, [](Account& a) { a.coins -= 50, ++a.games; },
     [](Journey& j) { j.app.WaitForLevel("Gameboard"); }},
    {"Video", "/rewardads/give", "returning",
     [](Journey& j) {
       ArriveHome(j.app);
       OpenGifts(j.app);
     },
     [](Journey& j) {
       j.app.Click("videoCoins/collect");
       j.app.WaitFor("placeholderVideo");
       j.app.WaitUntilGone("placeholderVideo");
     },
     [](Account& a) { a.coins += 25, --a.videos_left; },
     [](Journey& j) {
       j.app.WaitForPopup("RewardAdVideo");
       ExpectPurseShown(j.app);
     }},
    {"DailyBonus", "/player/dailybonus", "returning",
     [](Journey& j) {
       ArriveHome(j.app);
       OpenGifts(j.app);
     },
     [](Journey& j) { j.app.Click("dailyBonus/collect"); }, [](Account& a) { a.coins += 100; },
     [](Journey& j) {
       j.app.WaitFor("dailyBonus/amount");
       EXPECT_EQ(j.app.PopupKey(), "");
       ExpectPurseShown(j.app);
     }},
    // The reward is accepted as the player arrives, so the account is new when it is measured.
    {"ComeBackReward", "/reward/accept", "come-back", [](Journey&) {},
     [](Journey& j) {
       ArriveHome(j.app);
       j.app.Await("the acceptance", [&] { return j.app.http().Count("/reward/accept") > 0; });
     },
     [](Account& a) { a = {.rubies = 200, .coins = 1000 + 250, .videos_left = 14}; },
     [](Journey& j) {
       if (j.app.PopupKey() == "PopupPleaseComeBack") j.app.Back();
       EXPECT_EQ(j.app.PopupKey(), "");
       ExpectPurseShown(j.app);
     }},
    {"ChatMessage", "/chat/send2", "returning", [](Journey& j) { j.OpenChat(); },
     [](Journey& j) {
       j.app.Click("chatInput");
       j.app.Type("Thinking");
       j.app.Click("sendChat");
     },
     [](Account& a) { ++a.messages; },
     [](Journey& j) {
       EXPECT_TRUE(j.app.AdvanceUntil([&] { return j.app.Text("chat").contains("Sent"); }));
       j.app.Advance(3);
       EXPECT_EQ(j.app.Text("chatMessages").count("Thinking"), 1);
     }},
};

enum class Resend { kTryAgain, kTryAgainForAnother, kFlushAfterAPause };

std::string NameOf(Resend resend) {
  switch (resend) {
    case Resend::kTryAgain:
      return "TryAgain";
    case Resend::kTryAgainForAnother:
      return "TryAgainForAnother";
    case Resend::kFlushAfterAPause:
      return "FlushAfterAPause";
  }
  return {};
}

class LostReply : public testing::TestWithParam<std::tuple<Action, Resend>> {};

TEST_P(LostReply, TakesEffectOnceAndThePlayerIsToldSo) {
  const auto& [action, resend] = GetParam();
  Journey journey(action.scenario);
  App& app = journey.app;
  const Account expected = Prepare(journey, action, journey.room);

  const QString path = action.path;
  if (resend == Resend::kTryAgain) {
    auto lost = std::make_shared<bool>(false);
    app.http().Handle(path, [&app, lost](const SentRequest& request) {
      const HttpResponse reply = app.Serve(request);
      return std::exchange(*lost, true) ? reply : HttpFailure();
    });
    action.act(journey);
    app.WaitForPopup("popupNetwork0");
    app.Click("retry");
  } else {
    app.http().Hold(path);
    action.act(journey);
    app.Await("the request", [&] { return app.http().Count(path) == 1; });
    app.Serve(app.http().Last(path));
    if (resend == Resend::kFlushAfterAPause) {
      app.Pause();
      app.Resume(120);
    } else {
      app.http().Script("/game/list", HttpFailure());
      SvcPlayerGames::Refresh();
      app.WaitForPopup("popupNetwork0");
      app.Click("retry");
    }
    app.Await("the request again", [&] { return app.http().Count(path) == 2; });
    app.http().Release(path);
  }
  app.Settle();

  action.outcome(journey);
  EXPECT_EQ(OnServer(app, journey.room), expected);
  EXPECT_EQ(app.http().Count(path), 2);
}

INSTANTIATE_TEST_SUITE_P(Each, LostReply,
                         testing::Combine(testing::ValuesIn(kActions),
                                          testing::Values(Resend::kTryAgain,
                                                          Resend::kTryAgainForAnother,
                                                          Resend::kFlushAfterAPause)),
                         [](const auto& info) {
                           return std::string(std::get<Action>(info.param).name) + '_' +
                                  NameOf(std::get<Resend>(info.param));
                         });

TEST(LostChatReply, AMessageThatThePlayerSendsAgainIsPostedOnce) {
  Journey journey("returning");
  App& app = journey.app;
  journey.OpenChat();
  auto lost = std::make_shared<bool>(false);
  app.http().Handle("/chat/send2", [&app, lost](const SentRequest& request) {
    const HttpResponse reply = app.Serve(request);
    return std::exchange(*lost, true) ? reply : HttpFailure(HttpState::kTimedOut);
  });
  app.Click("chatInput");
  app.Type("Thinking");
  app.Click("sendChat");
  EXPECT_TRUE(app.AdvanceUntil([&] { return app.Text("chat").contains("Not sent"); }));
  app.Click("ownMessage");
  EXPECT_TRUE(app.AdvanceUntil([&] { return app.Text("chat").contains("Sent"); }));
  app.Settle();
  EXPECT_EQ(OnServer(app, journey.room).messages, 1);
  EXPECT_EQ(app.http().Count("/chat/send2"), 2);
}

// The app gives up waiting, and first asks the server what became of the act.
class TimedOut : public testing::TestWithParam<std::tuple<int, bool>> {};

TEST_P(TimedOut, ThePlayerLearnsWhetherTheServerActed) {
  const auto& [index, acted] = GetParam();
  const Action& action = kActions[index];
  Journey journey(action.scenario);
  App& app = journey.app;
  const Account expected = Prepare(journey, action, 0, acted);

  const QString path = action.path;
  app.http().Handle(path, [&app, acted = acted](const SentRequest& request) {
    if (acted) app.Serve(request);
    return HttpFailure(HttpState::kTimedOut);
  });
  action.act(journey);
  app.Settle();

  if (acted) {
    action.outcome(journey);
  } else {
    const QString text = path.contains("purchase") ? "did not go through" : "was not created";
    app.Await("the news", [&] { return app.Text().contains(text); });
    Inspect(app, path.contains("purchase") ? "purchase_not_made" : "game_not_created");
    EXPECT_NE(app.Level(), "Gameboard");
  }
  EXPECT_EQ(OnServer(app, 0), expected);
  EXPECT_EQ(app.http().Count(path), 1);
}

INSTANTIATE_TEST_SUITE_P(PurchaseAndCreation, TimedOut,
                         testing::Combine(testing::Values(0, 1, 2), testing::Bool()),
                         [](const auto& info) {
                           return std::string(kActions[std::get<0>(info.param)].name) +
                                  (std::get<1>(info.param) ? "_Acted" : "_DidNotAct");
                         });

// Neither can the server say, since the question times out too: another try could act twice, so
// the player is told to look before trying.
class TimedOutUnanswered : public testing::TestWithParam<int> {};

TEST_P(TimedOutUnanswered, ThePlayerIsToldToLookBeforeTryingAgain) {
  const Action& action = kActions[GetParam()];
  Journey journey(action.scenario);
  App& app = journey.app;
  const Account expected = Prepare(journey, action, 0);

  const QString path = action.path;
  const bool purchase = path.contains("purchase");
  app.http().Handle(path, [&app](const SentRequest& request) {
    app.Serve(request);
    return HttpFailure(HttpState::kTimedOut);
  });
  app.http().Handle(purchase ? "/player/inventory" : "/game/list",
                    HttpFailure(HttpState::kTimedOut));
  action.act(journey);

  app.Await("the news", [&] { return app.Text().contains("find out whether"); });
  EXPECT_FALSE(app.Text().contains("try again")) << app.Text().toStdString();
  Inspect(app, purchase ? "purchase_unknown" : "game_creation_unknown");
  EXPECT_NE(app.Level(), "Gameboard");
  EXPECT_EQ(OnServer(app, 0), expected);
  EXPECT_EQ(app.http().Count(path), 1);
}

INSTANTIATE_TEST_SUITE_P(PurchaseAndCreation, TimedOutUnanswered, testing::Values(0, 1, 2),
                         [](const auto& info) { return kActions[info.param].name; });

// A grant that timed out is asked for again with its key, which the server answers as it first did,
// or grants now: either way the player sees the grant once.
class TimedOutGrant : public testing::TestWithParam<int> {};

TEST_P(TimedOutGrant, IsAskedForAgainAndShownOnce) {
  const Action& action = kActions[GetParam()];
  Journey journey(action.scenario);
  App& app = journey.app;
  const Account expected = Prepare(journey, action, 0);

  const QString path = action.path;
  auto first = std::make_shared<bool>(true);
  app.http().Handle(path, [&app, first](const SentRequest& request) {
    const HttpResponse reply = app.Serve(request);
    return std::exchange(*first, false) ? HttpFailure(HttpState::kTimedOut) : reply;
  });
  action.act(journey);
  app.Settle();

  action.outcome(journey);
  EXPECT_EQ(OnServer(app, 0), expected);
  EXPECT_EQ(app.http().Count(path), 2);
}

INSTANTIATE_TEST_SUITE_P(Grants, TimedOutGrant, testing::Values(3, 4),
                         [](const auto& info) { return kActions[info.param].name; });

// The purse of one purchase's reply is the one against which the next is judged, even before any
// reload of the purse has come back.
TEST(TimedOutAfterAPurchase, ASecondPurchaseThatDidNotHappenIsNotTakenForTheFirst) {
  App app({.scenario = "returning"});
  ArriveHomeUndisturbed(app);
  TavlinAppRoot::Root()->SwitchToLevel("Shop");
  app.WaitForLevel("Shop");
  app.Settle();
  const int rubies = OnServer(app, 0).rubies;
  app.http().Hold("/player/inventory");
  app.Click("coins.250/buy");
  app.Click("valid");
  app.Await("the pack", [&] { return app.Text().contains("Your pack of 250"); });
  app.Click("valid");
  app.Advance(1);
  EXPECT_EQ(app.Text("rubies").toInt(), rubies - 5);

  app.http().Handle("/shop/virtual/purchase", HttpFailure(HttpState::kTimedOut));
  app.Click("coins.250/buy");
  app.Click("valid");
  app.Advance(1);
  app.http().Release("/player/inventory");
  app.Await("the news", [&] { return app.Text().contains("did not go through"); });
  EXPECT_FALSE(app.Text().contains("has arrived"));
  EXPECT_EQ(OnServer(app, 0).rubies, rubies - 5);
}

class TimedOutTutorial : public testing::TestWithParam<bool> {};

TEST_P(TimedOutTutorial, OpensTheTutorialIfTheServerMadeIt) {
  const bool acted = GetParam();
  App app;
  app.SignInAsGuest();
  app.Settle();
  const auto games = [&] {
    return Ask<dto::ListGameResponseDto>(app, "/game/list").yourMoves.size();
  };
  const size_t before = games();
  app.http().Handle("/game/new/tutorial", [&app, acted](const SentRequest& request) {
    if (acted) app.Serve(request);
    return HttpFailure(HttpState::kTimedOut);
  });
  app.Click("startTutorial");

  if (acted) {
    app.WaitForPopup("PopupGameboardExplanationsKey");
    WaitForBoard(app);
    EXPECT_EQ(SvcTutorial::GetStep(), SvcTutorial::TutorialStep::Started);
  } else {
    app.Await("the news", [&] { return app.Text().contains("was not created"); });
    EXPECT_NE(app.Level(), "Gameboard");
  }
  EXPECT_EQ(games(), before + (acted ? 1 : 0));
  EXPECT_EQ(app.http().Count("/game/new/tutorial"), 1);
}

INSTANTIATE_TEST_SUITE_P(Tutorial, TimedOutTutorial, testing::Bool(),
                         [](const auto& info) { return info.param ? "Acted" : "DidNotAct"; });

// Without the games from before, a new one could not be told from them.
TEST(TimedOutUnlisted, AGameCreatedWhileTheGamesAreUnknownIsNotAskedForAgain) {
  App app({.scenario = "returning"});
  app.http().Handle("/game/list", HttpFailure(HttpState::kTimedOut));
  ArriveHomeUndisturbed(app);
  OpenNewGame(app);
  ASSERT_FALSE(SvcPlayerGames::Instance().Data());
  const int games = Ask<dto::ListGameResponseDto>(app, "/game/list").yourMoves.size();
  app.http().Handle("/game/new/remote_ai", [&app](const SentRequest& request) {
    app.Serve(request);
    return HttpFailure(HttpState::kTimedOut);
  });
  app.Click("versusComputer");

  app.Await("the news", [&] { return app.Text().contains("find out whether"); });
  EXPECT_FALSE(app.Text().contains("try again")) << app.Text().toStdString();
  EXPECT_EQ(Ask<dto::ListGameResponseDto>(app, "/game/list").yourMoves.size(), games + 1);
}

}  // namespace
}  // namespace tavlin::test
