// The server acts, and its answer never reaches the app, which sends the request again: by the
// player's "Try again", or by the flush after a long pause while it was still on its way. The act
// takes effect once, and the player is told what became of it.

#include <gtest/gtest.h>

#include "accounts/local_player.h"
#include "accounts/popups/popup_edit_name_controller.h"
#include "engine/core/clock.h"
#include "foundation/app_globals.h"
#include "foundation/localization/locale_utils.h"
#include "foundation/model/app_context.h"
#include "game_board/game_data/current_game.h"
#include "game_board/tutorial/svc_tutorial.h"
#include "home/bets/bet_choice_helper.h"
#include "protocol/dto/chat.h"
#include "protocol/dto/error.h"
#include "protocol/dto/game.h"
#include "protocol/dto/inventory.h"
#include "protocol/dto/rewards.h"
#include "protocol/pruvel_helper.h"
#include "server_client/player_data/svc_player_games.h"
#include "server_client/player_data/svc_player_inventory.h"
#include "shell/app_root/tavlin_app_root.h"
#include "shell/blocking/svc_spinner.h"
#include "shell/popups/svc_popup.h"
#include "support/bet_steps.h"
#include "support/game_steps.h"
#include "support/home_steps.h"
#include "support/league_steps.h"
#include "support/remote_player.h"

namespace tavlin::test {
namespace {

/// The client's time-out.
constexpr double kTimeOut = 60;
/// Tries whose answer is lost, with the pace of settling: some minutes in all.
constexpr int kLostTries = 3;
constexpr double kSettling = 300;

/// What the server holds for the app's player.
struct Account {
  int rubies = 0;
  int coins = 0;
  int games = 0;
  int videos_left = 0;
  int messages = 0;
  /// Of the game whose chat room is asked for.
  int version = 0;

  bool operator==(const Account&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Account& a) {
  return out << "rubies " << a.rubies << ", coins " << a.coins << ", games " << a.games
             << ", videos left " << a.videos_left << ", messages " << a.messages << ", version "
             << a.version;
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
  const int version =
      room ? Ask<dto::GameDataWithReplayResponseDto>(app, "/game/load2", Format("gameId={0}", room))
                 .newState->version
           : 0;
  return {purse.rubyCount,
          purse.coinsCount,
          static_cast<int>(games.yourMoves.size() + games.theirMoves.size()),
          videos,
          messages,
          version};
}

class Journey {
 public:
  explicit Journey(const QString& scenario, const QString& locale = "en_US")
      : app({.scenario = scenario, .locale = locale}) {}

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
  /// A paid invitation, waiting for the player's answer.
  qint64 invitation = 0;
  /// Of the game in `room`, as the app held it before the act.
  int version = 0;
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
Account Prepare(Journey& journey, const Action& action, bool acts = true) {
  action.prepare(journey);
  journey.app.Settle();
  Account expected = OnServer(journey.app, journey.room);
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
  const Account expected = Prepare(journey, action);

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

// A refusal is an answer: the line was not stored, and the player's tap sends it again.
TEST(RefusedChatLine, IsPostedOnceByTheTapAgain) {
  Journey journey("returning");
  App& app = journey.app;
  journey.OpenChat();
  auto refused = std::make_shared<bool>(false);
  app.http().Handle("/chat/send2", [&app, refused](const SentRequest& request) {
    if (std::exchange(*refused, true)) return app.Serve(request);
    return HttpReply(PruvelHelper::serialize(dto::ErrorResponseDto{.code = "UK0000"}), 500);
  });
  app.Click("chatInput");
  app.Type("Thinking");
  app.Click("sendChat");
  EXPECT_TRUE(app.AdvanceUntil([&] { return app.Text("chat").contains("Not sent"); }));
  EXPECT_EQ(app.http().Count("/chat/send2"), 1);
  app.Click("ownMessage");
  EXPECT_TRUE(app.AdvanceUntil([&] { return app.Text("chat").contains("Sent"); }));
  app.Settle();
  EXPECT_EQ(OnServer(app, journey.room).messages, 1);
  EXPECT_EQ(app.http().Count("/chat/send2"), 2);
}

// A line that may have been posted stays so when a later try is refused: only a success tells.
TEST(MaybeSentChatLine, StaysSoWhenATryAgainIsRefused) {
  Journey journey("returning");
  App& app = journey.app;
  journey.OpenChat();
  auto tries = std::make_shared<int>(0);
  app.http().Handle("/chat/send2", [tries](const SentRequest&) {
    if (++*tries <= 3) return HttpFailure(HttpState::kTimedOut);
    return HttpReply(PruvelHelper::serialize(dto::ErrorResponseDto{.code = "UK0000"}), 500);
  });
  app.Click("chatInput");
  app.Type("Thinking");
  app.Click("sendChat");
  EXPECT_TRUE(app.AdvanceUntil([&] { return app.Text("chat").contains("Perhaps not sent"); }, 300));
  app.Click("ownMessage");
  app.Await(
      "the refusal", [&] { return *tries == 4; }, kSettling);
  app.Settle();
  EXPECT_TRUE(app.Text("chat").contains("Perhaps not sent")) << app.Text("chat").toStdString();
  EXPECT_FALSE(app.Text("chat").contains("Not sent.")) << app.Text("chat").toStdString();
}

// A line that no answer told of, and that the room fetched again does not hold, was not sent: the
// player may send it again.
TEST(UntoldChatLine, ThatTheRoomDoesNotHoldIsNotSent) {
  Journey journey("returning");
  App& app = journey.app;
  journey.OpenChat();
  auto down = std::make_shared<bool>(true);
  app.http().Handle("/chat/send2", [&app, down](const SentRequest& request) {
    return *down ? HttpFailure(HttpState::kTimedOut) : app.Serve(request);
  });
  app.Click("chatInput");
  app.Type("Thinking");
  app.Click("sendChat");
  EXPECT_TRUE(app.AdvanceUntil([&] { return app.Text("chat").contains("Not sent."); },
                               kSettling + kTimeOut * 2));
  EXPECT_FALSE(app.Text("chat").contains("Perhaps")) << app.Text("chat").toStdString();
  *down = false;
  app.Click("ownMessage");
  EXPECT_TRUE(app.AdvanceUntil([&] { return app.Text("chat").contains("Sent"); }));
  app.Settle();
  EXPECT_EQ(OnServer(app, journey.room).messages, 1);
  EXPECT_EQ(app.Text("chatMessages").count("Thinking"), 1);
}

// Of an act that changes something, the player hears after one time-out at most that its answer
// is awaited. The app then settles it by asking again with its key as soon as the server answers,
// and tells what became of it as news of that act, without the player acting. Only then is the key
// let go: the same act again is a new one, paid and delivered.
struct KeyedAct {
  Action action;
  /// What the player is told after one time-out.
  const char* awaited;
  /// What the player is told once the server answers again.
  const char* news;
  /// The same act again, once settled; by default `action.act`.
  std::function<void(Journey&)> again{};
  /// How the same act again changes the account; by default as the first did.
  std::function<void(Account&)> effect_again{};
  /// Not to be made twice: a turn is played once, a bonus claimed once a day.
  bool once = false;
};

void PrintTo(const KeyedAct& act, std::ostream* out) { *out << act.action.name; }

void OpenFriendCode(Journey& j) {
  ArriveHomeUndisturbed(j.app);
  j.margot.emplace(j.app, "Nora");
  OpenNewGame(j.app, "friendCode", "AddTavlinFriend");
}

void ExpectNewGameOnScreen(Journey& j) {
  j.app.WaitForLevel("Gameboard");
  EXPECT_EQ(j.app.PopupKey(), "");
}

/// Once the stake is paid, the game asks no more for it.
void AcceptInvitation(Journey& j) {
  OpenGameFromList(j.app, j.invitation);
  if (j.app.AdvanceUntil([&] { return j.app.PopupKey() == "HasToPayToPlay"; }, 2)) {
    j.app.Click("HasToPayToPlay/valid");
  }
}

constexpr auto kGameNews = "game we were waiting to hear about was created";

const KeyedAct kKeyedActs[] = {
    {kActions[0], "whether your purchase went through", "purchase we were waiting to hear about"},
    {kActions[1], "whether your game was created", kGameNews},
    {kActions[2], "whether your game was created", kGameNews},
    {{"FriendCode", "/game/new/friend_code", "returning", OpenFriendCode,
      [](Journey& j) { EnterFriendCode(j.app, j.margot->public_id()); },
      [](Account& a) { a.coins -= 20, ++a.games; }, ExpectNewGameOnScreen},
     "whether your game was created",
     kGameNews},
    {{"PlayerCode", "/game/new/player_code", "returning",
      [](Journey& j) {
        ArriveHomeUndisturbed(j.app);
        j.margot.emplace(j.app, "Omar");
        TavlinAppRoot::Root()->SwitchToLevel(
            "BetChoiceV2", BetChoiceHelper::CreateInitPublicCodeParam(j.margot->public_id(), "Omar",
                                                                      {}, 0, false, false));
        j.app.WaitForLevel("BetChoiceV2");
      },
      [](Journey& j) { j.app.Click("betFriendly"); }, [](Account& a) { a.coins -= 20, ++a.games; },
      ExpectNewGameOnScreen},
     "whether your game was created",
     kGameNews},
    {{"PassAndPlay", "/game/new/pass_and_play", "returning",
      [](Journey& j) {
        ArriveHomeUndisturbed(j.app);
        OpenNewGame(j.app);
      },
      [](Journey& j) { j.app.Click("passAndPlay"); }, [](Account& a) { ++a.games; },
      ExpectNewGameOnScreen},
     "whether your game was created",
     kGameNews},
    {{"Tutorial", "/game/new/tutorial", "", [](Journey& j) { j.app.SignInAsGuest(); },
      [](Journey& j) { j.app.Click("startTutorial"); }, [](Account& a) { ++a.games; },
      [](Journey& j) {
        j.app.WaitForPopup("PopupGameboardExplanationsKey");
        WaitForBoard(j.app);
        EXPECT_EQ(SvcTutorial::GetStep(), SvcTutorial::TutorialStep::Started);
      }},
     "whether your game was created",
     kGameNews},
    {{"PaidInvitation", "/game/load2", "returning",
      [](Journey& j) {
        ArriveHomeUndisturbed(j.app);
        j.margot.emplace(j.app, "Ada");
        j.invitation = j.margot->Invite();
      },
      AcceptInvitation, [](Account& a) { a.coins -= 20; },
      [](Journey& j) {
        // Opened again from the list once it is paid, the game tells of the turn passed to it.
        j.app.WaitForLevel("Gameboard");
        const QString popup = j.app.PopupKey();
        EXPECT_TRUE(popup.isEmpty() || popup.startsWith("Gameboard_Message"))
            << popup.toStdString();
        EXPECT_EQ(CurrentGame()->info->id, j.invitation);
        EXPECT_EQ(SvcPlayerInventory::Instance().CoinsCount(), OnServer(j.app, 0).coins);
      }},
     "whether your game was created",
     "in the game we were waiting to hear about",
     // Paid once, the seat is entered again for nothing.
     AcceptInvitation,
     [](Account&) {}},
    {kActions[6], "Perhaps not sent", "Sent",
     [](Journey& j) {
       j.app.Click("chatInput");
       j.app.Type("Again");
       j.app.Click("sendChat");
     }},
    {{"Move", "/play/word2", "returning",
      [](Journey& j) {
        j.app.SignInAsGuest();
        j.margot.emplace(j.app, "Margot");
        j.room = j.margot->Invite();
        OpenGame(j.app, j.room);
        WaitForTurn(j.app);
      },
      [](Journey& j) {
        LayWord(j.app, LegalMoves().front().tiles);
        j.app.Click("playWord");
      },
      [](Account& a) { ++a.version; },
      [](Journey& j) {
        j.app.Await("the move", [&] { return CurrentGame()->newState->version == j.version + 1; });
        j.app.Advance(2);
        EXPECT_EQ(j.app.PopupKey(), "");
      }},
     "whether your move went through",
     "it has been played",
     {},
     {},
     /*once=*/true},
    {{"NameChange", "/player/update/data", "returning",
      [](Journey& j) { ArriveHomeUndisturbed(j.app); },
      [](Journey& j) {
        SvcPopup::Instance()
            .ShowTemplatePopup<PopupEditNameController>("EditName",
                                                        "prefabs/Popups/PopupEditNamePrefab")
            ->Configure(true);
        j.app.Advance(0.5);
        j.app.Type("Robin");
        j.app.Click("EditName/valid");
      },
      [](Account&) {},
      [](Journey& j) {
        j.app.Await("the name", [] { return LocalPlayerOrEmpty()->Name() == "Robin"; });
        EXPECT_EQ(j.app.PopupKey(), "");
      }},
     "whether your new name was saved",
     "Good news: your new name was saved"},
    {kActions[3], "whether your reward was handed over", "Thanks for watching"},
    {kActions[4],
     "whether your daily bonus was handed over",
     "Good news: your daily bonus",
     {},
     {},
     /*once=*/true},
};

enum class Fate {
  /// The server acts, and the answers of the first tries are lost.
  kAnswersLost,
  /// A gateway between the two says only that the server did not answer it.
  kGatewayLostTheAnswers,
  /// The first try reaches the server only after the app gave up on it.
  kArrivesLate,
  /// The first tries reach nothing; a later one makes the act.
  kNothingReachedAtFirst,
};

std::string NameOf(Fate fate) {
  switch (fate) {
    case Fate::kAnswersLost:
      return "AnswersLost";
    case Fate::kGatewayLostTheAnswers:
      return "GatewayLostTheAnswers";
    case Fate::kArrivesLate:
      return "ArrivesLate";
    case Fate::kNothingReachedAtFirst:
      return "NothingReachedAtFirst";
  }
  return {};
}

class Awaited : public testing::TestWithParam<std::tuple<KeyedAct, Fate>> {};

TEST_P(Awaited, ThePlayerIsToldWhatBecameOfTheActAndTheSameActAgainIsANewOne) {
  const auto& [keyed, fate] = GetParam();
  const Action& action = keyed.action;
  Journey journey(action.scenario);
  App& app = journey.app;
  Account expected = Prepare(journey, action);
  if (journey.room) journey.version = CurrentGame()->newState->version;

  const QString path = action.path;
  auto lost = std::make_shared<int>(kLostTries);
  switch (fate) {
    case Fate::kAnswersLost:
    case Fate::kGatewayLostTheAnswers:
      app.http().Handle(path, [&app, lost, fate](const SentRequest& request) {
        const HttpResponse reply = app.Serve(request);
        if (--*lost < 0) return reply;
        return fate == Fate::kAnswersLost ? HttpFailure(HttpState::kTimedOut)
                                          : HttpReply("Gateway Timeout", 504);
      });
      break;
    case Fate::kArrivesLate:
      app.http().Late(path, kTimeOut + 1);
      break;
    case Fate::kNothingReachedAtFirst:
      app.http().Handle(path, [&app, lost](const SentRequest& request) {
        return --*lost < 0 ? app.Serve(request) : HttpFailure(HttpState::kTimedOut);
      });
      break;
  }
  action.act(journey);
  const double asked = Time::RealTime();
  // What the board shows done after the reload is told as done at once.
  app.Await(
      "a word",
      [&] { return app.Text().contains(keyed.awaited) || app.Text().contains(keyed.news); },
      kTimeOut + 5);
  EXPECT_LE(Time::RealTime() - asked, kTimeOut + 5) << "no longer than one time-out";
  EXPECT_FALSE(SvcSpinner::Instance().hasSpinner(path)) << "the screen is released";
  EXPECT_FALSE(app.Text().contains("Not sent")) << app.Text().toStdString();
  EXPECT_FALSE(app.Text().contains("could not")) << app.Text().toStdString();
  EXPECT_NE(app.Level() == "Gameboard", journey.room == 0) << "no game may open";
  EXPECT_FALSE(path == "/player/dailybonus" && app.Text("dailyBonus").contains("Collect"))
      << "a bonus whose claim is awaited is not offered meanwhile";
  if (app.Text().contains(keyed.awaited)) {
    const QString picture = QString("awaited_") + action.name;
    if (const QString popup = app.PopupKey(); !popup.isEmpty()) {
      AnswerPopup(app, popup, picture);
    } else {
      Inspect(app, picture);
    }
    app.Await(
        "the news", [&] { return app.Text().contains(keyed.news); }, kSettling);
  }
  if (const QString popup = app.PopupKey(); !popup.isEmpty()) {
    AnswerPopup(app, popup, QString("news_") + action.name);
  }
  // Told at once what the board showed, the act is settled all the same, without a word.
  EXPECT_TRUE(app.AdvanceUntil([&] { return app.http().Count(path) >= 2; }, kSettling));
  app.Settle();
  EXPECT_EQ(app.PopupKey(), "");
  EXPECT_EQ(OnServer(app, journey.room), expected) << "acted once";
  const auto tries = app.http().Requests(path);
  ASSERT_GE(tries.size(), 2);
  for (const auto& sent : tries) {
    EXPECT_EQ(sent.Param("requestKey"), tries.front().Param("requestKey"));
  }
  if (keyed.once) return;

  (keyed.again ? keyed.again : action.act)(journey);
  action.outcome(journey);
  (keyed.effect_again ? keyed.effect_again : action.effect)(expected);
  EXPECT_EQ(OnServer(app, journey.room), expected) << "paid and delivered once more";
  EXPECT_NE(app.http().Last(path).Param("requestKey"), tries.front().Param("requestKey"));
}

std::string NameOf(const testing::TestParamInfo<std::tuple<KeyedAct, Fate>>& info) {
  return std::string(std::get<KeyedAct>(info.param).action.name) + '_' +
         NameOf(std::get<Fate>(info.param));
}

INSTANTIATE_TEST_SUITE_P(
    EachKeyedAct, Awaited,
    testing::Combine(testing::ValuesIn(kKeyedActs),
                     testing::Values(Fate::kAnswersLost, Fate::kGatewayLostTheAnswers,
                                     Fate::kArrivesLate, Fate::kNothingReachedAtFirst)),
    [](const auto& info) { return NameOf(info); });

// A player who leaves the word that the answer is awaited on screen finds the news in its place,
// with nothing stale below it.
class AwaitedWordLeftOpen : public testing::TestWithParam<KeyedAct> {};

TEST_P(AwaitedWordLeftOpen, GivesWayToTheNews) {
  const KeyedAct& keyed = GetParam();
  Journey journey(keyed.action.scenario);
  App& app = journey.app;
  Prepare(journey, keyed.action, /*acts=*/false);
  auto lost = std::make_shared<bool>(true);
  app.http().Handle(keyed.action.path, [&app, lost](const SentRequest& request) {
    const HttpResponse reply = app.Serve(request);
    if (!request.Params().contains("requestKey")) return reply;
    return std::exchange(*lost, false) ? HttpFailure(HttpState::kTimedOut) : reply;
  });
  keyed.action.act(journey);
  app.Await(
      "a word",
      [&] { return app.Text().contains(keyed.awaited) || app.Text().contains(keyed.news); },
      kTimeOut + 5);
  app.Await(
      "the news", [&] { return app.Text().contains(keyed.news); }, kSettling);
  if (const QString popup = app.PopupKey(); !popup.isEmpty()) AnswerPopup(app, popup);
  app.Settle();
  EXPECT_EQ(app.PopupKey(), "");
  EXPECT_FALSE(app.Text().contains(keyed.awaited)) << app.Text().toStdString();
}

INSTANTIATE_TEST_SUITE_P(EachKeyedAct, AwaitedWordLeftOpen, testing::ValuesIn(kKeyedActs),
                         [](const auto& info) { return std::string(info.param.action.name); });

// An act that no answer settles within the keep time is let go: the player is told that only what
// the screen shows now can tell, and the screen shows what the server holds.
class NeverAnswered : public testing::TestWithParam<KeyedAct> {};

TEST_P(NeverAnswered, IsLetGoWithTheScreenAsTheServerHoldsIt) {
  const KeyedAct& keyed = GetParam();
  Journey journey(keyed.action.scenario);
  App& app = journey.app;
  const Account expected = Prepare(journey, keyed.action);
  app.http().Handle(keyed.action.path, [&app](const SentRequest& request) {
    const HttpResponse reply = app.Serve(request);
    if (!request.Params().contains("requestKey")) return reply;
    return HttpFailure(HttpState::kTimedOut);
  });
  keyed.action.act(journey);
  const auto told = [&] {
    if (const QString popup = app.PopupKey(); !popup.isEmpty()) AnswerPopup(app, popup);
  };
  app.Await(
      "a word",
      [&] { return app.Text().contains(keyed.awaited) || app.Text().contains(keyed.news); },
      kTimeOut + 5);
  told();
  // What the screen told already stands: a board that shows the move played, a line in its room.
  // Where it told nothing yet, the last word says so; either way the screen is checked below.
  static_cast<void>(app.AdvanceUntil(
      [&] { return app.Text().contains("What you see now is what the game holds"); },
      kSettling + kTimeOut * 2));
  told();
  app.Settle();
  EXPECT_FALSE(app.AdvanceUntil([&] { return !app.PopupKey().isEmpty(); }, kSettling))
      << app.PopupKey().toStdString();
  const int tries = app.http().Count(keyed.action.path);
  EXPECT_EQ(OnServer(app, journey.room), expected);
  if (keyed.action.path == QString("/chat/send2")) {
    EXPECT_FALSE(app.Text("chat").contains("Perhaps not sent")) << app.Text("chat").toStdString();
    EXPECT_EQ(app.Text("chatMessages").count("Thinking"), 1) << "shown once, as the room holds it";
  }
  if (keyed.action.path == QString("/shop/virtual/purchase")) {
    EXPECT_EQ(app.Text("rubies").toInt(), expected.rubies);
  }
  EXPECT_EQ(app.http().Count(keyed.action.path), tries) << "let go";
}

INSTANTIATE_TEST_SUITE_P(EachKeyedAct, NeverAnswered, testing::ValuesIn(kKeyedActs),
                         [](const auto& info) { return std::string(info.param.action.name); });

// Once an answer is known, the same act again is another one: the second pack is paid for.
TEST(TimedOutThenAnswered, TheNextTapIsANewPurchase) {
  Journey journey("returning");
  App& app = journey.app;
  const Account before = Prepare(journey, kActions[0], /*acts=*/false);
  app.http().Late("/shop/virtual/purchase", kTimeOut + 1);
  kActions[0].act(journey);
  app.Advance(kTimeOut, 0.25);
  app.Await("the word", [&] { return app.Text().contains("waiting to hear whether"); });
  AnswerPopup(app, app.PopupKey());
  app.Await("the news", [&] { return app.Text().contains("your pack has arrived"); });
  AnswerPopup(app, app.PopupKey());
  app.Settle();
  kActions[0].act(journey);
  app.Await("the pack", [&] { return app.Text().contains("Your pack of 250"); });
  app.Settle();

  const auto keys = app.http().Requests("/shop/virtual/purchase");
  ASSERT_EQ(keys.size(), 3);
  EXPECT_NE(keys[2].Param("requestKey"), keys[0].Param("requestKey"));
  EXPECT_EQ(OnServer(app, 0).rubies, before.rubies - 10);
  EXPECT_EQ(app.Text("rubies").toInt(), before.rubies - 10);
}

// A pause takes every spinner down, and the one of a purchase that is still being tried comes back,
// after a short pause and after one long enough to send it again, so that it is not tapped twice.
TEST(PendingPurchase, StaysBlockedOverAPause) {
  for (const double pause : {2.0, 120.0}) {
    Journey journey("returning");
    App& app = journey.app;
    const Account before = Prepare(journey, kActions[0], /*acts=*/false);
    app.http().Hold("/shop/virtual/purchase");
    kActions[0].act(journey);
    app.Await("the request", [&] { return app.http().Count("/shop/virtual/purchase") == 1; });
    app.Pause();
    app.Resume(pause);
    app.Advance(1);
    EXPECT_TRUE(SvcSpinner::Instance().hasSpinner("/shop/virtual/purchase")) << pause;
    app.http().Release("/shop/virtual/purchase");
    app.Await("the pack", [&] { return app.Text().contains("Your pack of 250"); });
    app.Settle();
    EXPECT_EQ(OnServer(app, 0).rubies, before.rubies - 5) << pause;
    EXPECT_EQ(app.Text("rubies").toInt(), before.rubies - 5) << pause;
  }
}

// A setting switched back after an answer is a new act, whose key the server has not seen: the
// earlier one, which it may have acted on, would only be answered as before and change nothing.
TEST(TimedOutThenSwitchedBack, TheNameIsChangedOnceMore) {
  Journey journey("returning");
  App& app = journey.app;
  ArriveHomeUndisturbed(app);
  auto down = std::make_shared<bool>(true);
  app.http().Handle("/player/update/data", [&app, down](const SentRequest& request) {
    const HttpResponse reply = app.Serve(request);
    return *down ? HttpFailure(HttpState::kTimedOut) : reply;
  });
  const auto rename = [&](const QString& name) {
    SvcPopup::Instance()
        .ShowTemplatePopup<PopupEditNameController>("EditName",
                                                    "prefabs/Popups/PopupEditNamePrefab")
        ->Configure(true);
    app.Advance(0.5);
    app.Type(name);
    app.Click("EditName/valid");
  };
  rename("Robin");
  app.Await("the word", [&] { return app.Text().contains("whether your new name was saved"); });
  AnswerPopup(app, app.PopupKey());
  *down = false;
  app.Await(
      "the news", [&] { return app.Text().contains("your new name was saved"); }, 120);
  AnswerPopup(app, app.PopupKey());
  app.Settle();
  EXPECT_EQ(LocalPlayerOrEmpty()->Name(), "Robin");
  rename("Kim");
  app.Await("the name", [] { return LocalPlayerOrEmpty()->Name() == "Kim"; });
  app.Settle();
  rename("Robin");
  app.Await("the name", [] { return LocalPlayerOrEmpty()->Name() == "Robin"; });
  app.Settle();

  const auto sent = app.http().Requests("/player/update/data");
  ASSERT_EQ(sent.size(), 4);
  EXPECT_EQ(sent[3].Param("name"), "Robin");
  EXPECT_NE(sent[3].Param("requestKey"), sent[0].Param("requestKey"));
}

// When the request could not even connect, nothing reached the server; a server that refuses it as
// one act too many did not act either. The act was not made, and the player may make it again.
TEST(NotMade, AnActThatReachedNothingOrWasOneTooManyIsToldNotMade) {
  const std::tuple<const Action&, const char*, HttpResponse> kActs[] = {
      {kActions[0], "did not go through", HttpFailure(HttpState::kConnectionTimedOut)},
      {kActions[1], "was not created", HttpFailure(HttpState::kConnectionTimedOut)},
      {kActions[0], "did not go through", HttpReply("Too Many Requests", 429)},
      {kActions[1], "was not created", HttpReply("Too Many Requests", 429)},
      {kKeyedActs[9].action, "was not made", HttpReply("Too Many Requests", 429)},
      {kKeyedActs[10].action, "was not made", HttpReply("Too Many Requests", 429)},
      {kActions[3], "could not hand over", HttpReply("Too Many Requests", 429)},
      {kActions[4], "was not made", HttpReply("Too Many Requests", 429)},
      {kActions[4], "Connecting took too long", HttpFailure(HttpState::kConnectionTimedOut)}};
  for (const auto& [action, told, refusal] : kActs) {
    Journey journey(action.scenario);
    App& app = journey.app;
    const Account before = Prepare(journey, action, /*acts=*/false);
    app.http().Handle(action.path, refusal);
    action.act(journey);
    app.Await("the word", [&] { return app.Text().contains(told); });
    EXPECT_FALSE(app.Text().contains("waiting to hear")) << app.Text().toStdString();
    EXPECT_EQ(app.http().Count(action.path), 1) << action.name;
    AnswerPopup(app, app.PopupKey(), Format("not_made_{0}_{1}", action.name, refusal.status));
    app.Advance(kSettling);
    app.Settle();
    EXPECT_EQ(app.http().Count(action.path), 1) << "the key is let go";
    EXPECT_EQ(OnServer(app, journey.room), before) << action.name;
  }
}

// The purse may change meanwhile by another window's purchase of the same pack; it tells nothing.
TEST(TimedOutInTwoWindows, AnotherWindowsPurchaseIsNotTakenForThisOne) {
  Journey journey("returning");
  App& app = journey.app;
  const Account before = Prepare(journey, kActions[0], /*acts=*/false);
  app.http().Handle("/shop/virtual/purchase", [&app](const SentRequest& request) {
    if (!request.Params().contains("requestKey")) return app.Serve(request);
    return HttpFailure(HttpState::kTimedOut);
  });
  kActions[0].act(journey);
  app.Get(Format("/rest/shop/virtual/purchase?playerId={0}&productId={1}",
                 AppContext::Instance().LocalPlayerId(),
                 app.http().Last("/shop/virtual/purchase").Param("productId")));

  app.Await("the news", [&] { return app.Text().contains("whether your purchase went through"); });
  EXPECT_FALSE(app.Text().contains("has arrived"));
  EXPECT_EQ(OnServer(app, 0).rubies, before.rubies - 5);
  AnswerPopup(app, app.PopupKey());
  app.Settle();
  EXPECT_EQ(app.Text("rubies").toInt(), before.rubies - 5);
}

// The games list tells nothing of a creation that got no answer, and it may not even be known:
// the player is told that the outcome is not known, and not asked to create another game.
TEST(TimedOutGameCreation, IsToldAsUnknownWhateverTheGamesListSays) {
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

  app.Await("the news", [&] { return app.Text().contains("waiting to hear whether"); });
  EXPECT_FALSE(app.Text().contains("try again")) << app.Text().toStdString();
  EXPECT_EQ(Ask<dto::ListGameResponseDto>(app, "/game/list").yourMoves.size(), games + 1);
}

// The word that the answer is awaited and the news after it are the player's language's own.
TEST(AwaitedPurchase, IsToldInEveryLanguage) {
  for (const QString& locale : AppGlobals::SUPPORTED_LOCALES) {
    SCOPED_TRACE(locale.toStdString());
    Journey journey("returning", locale);
    App& app = journey.app;
    Prepare(journey, kActions[0], /*acts=*/false);
    auto lost = std::make_shared<bool>(true);
    app.http().Handle("/shop/virtual/purchase", [&app, lost](const SentRequest& request) {
      const HttpResponse reply = app.Serve(request);
      return std::exchange(*lost, false) ? HttpFailure(HttpState::kTimedOut) : reply;
    });
    kActions[0].act(journey);
    const QString awaited = LocaleUtils::Get("Txt.Popup.Message.PurchaseUnknown");
    app.Await("the word", [&] { return app.Text().contains(awaited); });
    AnswerPopup(app, app.PopupKey(), "awaited_purchase_" + locale);
    const QString news = LocaleUtils::Get("Txt.Popup.Message.PurchaseArrivedLater");
    app.Await(
        "the news", [&] { return app.Text().contains(news); }, kSettling);
    AnswerPopup(app, app.PopupKey(), "news_purchase_" + locale);
  }
}

// Entered again while the answer of its paid entry is awaited, a game is settled first, and then
// shown as the server holds it now, not as the stored answer had it then; the stake is paid once.
TEST(PaidEntryAgain, ShowsTheGameAsItStandsNow) {
  Journey journey("returning");
  App& app = journey.app;
  Prepare(journey, kKeyedActs[7].action, /*acts=*/false);
  const int coins = OnServer(app, 0).coins;
  auto lost = std::make_shared<bool>(true);
  app.http().Handle("/game/load2", [&app, lost](const SentRequest& request) {
    const HttpResponse reply = app.Serve(request);
    if (!request.Params().contains("requestKey")) return reply;
    return std::exchange(*lost, false) ? HttpFailure(HttpState::kTimedOut) : reply;
  });
  AcceptInvitation(journey);
  app.Await("the word", [&] { return app.Text().contains("whether your game was created"); });
  AnswerPopup(app, app.PopupKey());
  app.Settle();
  const int keyed = static_cast<int>(app.http().Requests("/game/load2").size());
  AcceptInvitation(journey);
  app.WaitForLevel("Gameboard");
  app.Settle();
  EXPECT_EQ(CurrentGame()->info->id, journey.invitation);
  const auto loads = app.http().Requests("/game/load2");
  ASSERT_GT(loads.size(), keyed);
  EXPECT_FALSE(loads.back().Params().contains("requestKey")) << "loaded as it stands now";
  EXPECT_EQ(OnServer(app, 0).coins, coins - 20);
  EXPECT_EQ(SvcPlayerInventory::Instance().CoinsCount(), coins - 20);
}

// Confirmed a second time while the first is being tried, a decline is not asked for twice: its
// stake comes back once, on the screen as on the server.
TEST(DeclineConfirmedTwice, CreditsItsStakeOnce) {
  Journey journey("returning");
  App& app = journey.app;
  OpenFriendCode(journey);
  EnterFriendCode(app, journey.margot->public_id());
  app.WaitForLevel("Gameboard");
  const qint64 game = CurrentGame()->info->id;
  SvcPlayerGames::Refresh();
  app.Settle();
  const int coins = OnServer(app, 0).coins;
  ASSERT_EQ(SvcPlayerInventory::Instance().CoinsCount(), coins);
  app.http().Hold("/play/resign");
  for (int confirmed = 0; confirmed < 2; ++confirmed) {
    SvcPlayerGames::Instance().ResignOrDeclineGame(game, {});
    app.WaitForPopup("PopupCancelGame");
    app.Click("PopupCancelGame/valid");
    app.WaitUntilGone("PopupCancelGame");
  }
  app.http().Release("/play/resign");
  app.Settle();
  EXPECT_EQ(app.http().Count("/play/resign"), 1);
  EXPECT_EQ(OnServer(app, 0).coins, coins + 20);
  EXPECT_EQ(SvcPlayerInventory::Instance().CoinsCount(), coins + 20);
}

}  // namespace
}  // namespace tavlin::test
