// Acts whose path has no teller of its own: the server acts, every answer is lost for some minutes,
// and then it answers again. The player hears that the answer is awaited, never that the act
// failed, and then, without a tap, what became of it, with the lists as the server holds them.

#include <gtest/gtest.h>

#include "accounts/local_player.h"
#include "accounts/profile/svc_profile.h"
#include "engine/core/clock.h"
#include "protocol/dto/friends.h"
#include "server_client/player_data/svc_player_friends_stats.h"
#include "shell/blocking/svc_spinner.h"
#include "support/account_steps.h"
#include "support/app.h"

namespace tavlin::test {
namespace {

constexpr double kTimeOut = 60;
constexpr double kSettling = 300;
constexpr int kLostTries = 3;

QString FirstFavourite() { return SvcPlayerFriendsStats::Instance().Data()->items.at(0)->publicId; }

void OpenFirstFavourite(App& app) {
  const auto favourite = SvcPlayerFriendsStats::Instance().Data()->items.at(0);
  SvcProfile::Instance().ShowProfile(favourite->publicId, favourite->opponentName, true);
  app.WaitFor("PopupProfileOther");
  app.Advance(1);
}

struct KeylessAct {
  const char* name;
  const char* path;
  /// Up to the tap that sends the act; gives what it acts on.
  std::function<QString(App&)> act;
  const char* awaited;
  const char* news;
  /// What the app's lists show once it is settled.
  std::function<bool(const QString&)> shown;
};

void PrintTo(const KeylessAct& act, std::ostream* out) { *out << act.name; }

const KeylessAct kActs[] = {
    {"FavouriteRemoved", "/friend/delete",
     [](App& app) {
       const QString favourite = FirstFavourite();
       OpenFirstFavourite(app);
       app.Click("PopupProfileOther/favorite");
       return favourite;
     },
     "whether your favourites were changed", "your favourites were changed as you asked",
     [](const QString& favourite) {
       return !SvcPlayerFriendsStats::Instance().IsFriend(favourite);
     }},
    {"Block", "/block/player",
     [](App& app) {
       const QString blocked = FirstFavourite();
       OpenFirstFavourite(app);
       app.Click("problem");
       app.Click("block");
       AnswerPopup(app, "BlackListProfile", "valid");
       return blocked;
     },
     "whether this player was blocked", "is now blocked",
     [](const QString& blocked) { return !SvcPlayerFriendsStats::Instance().IsFriend(blocked); }},
    {"PrivateAccount", "/player/update/private/account",
     [](App& app) {
       OpenSettings(app);
       app.Click("privateAccount");
       AnswerPopup(app, "PopupConfirmePrivateAccountKey", "valid");
       return QString();
     },
     "whether your change was saved", "your change was saved",
     [](const QString&) { return LocalPlayerOrEmpty()->IsPrivateAccount(); }},
};

class AwaitedAct : public testing::TestWithParam<KeylessAct> {};

TEST_P(AwaitedAct, IsToldAsAwaitedAndThenWhatBecameOfIt) {
  const KeylessAct& keyless = GetParam();
  App app({.scenario = "full-list,high-level"});
  app.SignInAsGuest();
  app.Settle();
  auto lost = std::make_shared<int>(kLostTries);
  app.http().Handle(keyless.path, [&app, lost](const SentRequest& request) {
    const HttpResponse reply = app.Serve(request);
    return --*lost < 0 ? reply : HttpFailure(HttpState::kTimedOut);
  });
  const QString target = keyless.act(app);
  const double asked = Time::RealTime();

  app.Await(
      "a word", [&] { return app.Text().contains(keyless.awaited); }, kTimeOut + 5);
  EXPECT_LE(Time::RealTime() - asked, kTimeOut + 5) << "no longer than one time-out";
  EXPECT_FALSE(SvcSpinner::Instance().hasSpinner(keyless.path)) << "the screen is released";
  for (const char* failure : {"try again", "took too long", "couldn't", "could not"}) {
    EXPECT_FALSE(app.Text().contains(failure)) << app.Text().toStdString();
  }
  app.Screenshot(QString("awaited_") + keyless.name);
  AnswerPopup(app, app.PopupKey(), "valid");

  app.Await(
      "the news", [&] { return app.Text().contains(keyless.news); }, kSettling);
  app.Screenshot(QString("news_") + keyless.name);
  AnswerPopup(app, app.PopupKey(), "valid");
  app.Settle();
  EXPECT_EQ(app.PopupKey(), "");
  EXPECT_TRUE(keyless.shown(target)) << "the lists show what the server holds";
  const auto tries = app.http().Requests(keyless.path);
  ASSERT_EQ(tries.size(), kLostTries + 1);
  for (const auto& sent : tries) {
    EXPECT_EQ(sent.Param("requestKey"), tries.front().Param("requestKey")) << "acted once";
  }
}

INSTANTIATE_TEST_SUITE_P(EachKeylessAct, AwaitedAct, testing::ValuesIn(kActs),
                         [](const auto& info) { return std::string(info.param.name); });

// A player who signs out leaves their awaited acts behind: nothing of them is asked again, nor told
// to whoever signs in next.
TEST(SignOut, ForgetsTheActsWhoseAnswerIsAwaited) {
  App app({.scenario = "full-list,high-level"});
  app.SignInAsGuest();
  app.Settle();
  app.http().Handle("/friend/delete", HttpFailure(HttpState::kTimedOut));
  OpenFirstFavourite(app);
  app.Click("PopupProfileOther/favorite");
  app.Await(
      "a word", [&] { return app.Text().contains("whether your favourites were changed"); },
      kTimeOut + 5);
  AnswerPopup(app, app.PopupKey(), "valid");
  SvcProfile::Instance().HideProfile();
  app.Settle();
  const int tries = app.http().Count("/friend/delete");

  OpenSettings(app);
  app.Click("signOut");
  app.WaitForLevel("Login");
  app.http().Handle("/friend/delete",
                    [&app](const SentRequest& request) { return app.Serve(request); });
  app.SignInAsGuest();
  app.Advance(kSettling, 1);
  app.Settle();
  EXPECT_EQ(app.http().Count("/friend/delete"), tries) << "not asked again";
  EXPECT_FALSE(app.Text().contains("favourites were changed")) << app.Text().toStdString();
  EXPECT_EQ(app.PopupKey(), "");
}

}  // namespace
}  // namespace tavlin::test
