/*
 * Runs start-up, login, pauses and error handling of the app root against a `RootScene`, whose
 * account and server are fakes and whose clock moves when a test advances it. A typical test
 * starts or logs in, triggers one event on the root or the account, lets frames pass and then
 * checks the screen shown, the requests sent and the calls that the account recorded.
 */
#include <gmock/gmock.h>

#include "foundation/preferences/user_data.h"
#include "protocol/dto/error.h"
#include "shell/app_root/feature_events.h"
#include "shell/app_root/root_scene.h"
#include "shell/blocking/svc_spinner.h"
#include "support/recording_analytics.h"

namespace tavlin::test {
namespace {

using testing::Contains;
using testing::IsEmpty;

struct AppRoot : testing::Test, RootScene {
  // The clock moves while the loop is paused, so on resuming the app sees a pause of `seconds`
  // with no frame run in between.
  void PauseFor(double seconds) {
    FrameLoop::Instance().SetPaused(true);
    clock().Advance(seconds);
    FrameLoop::Instance().SetPaused(false);
  }
};

TEST_F(AppRoot, RunsOneStepAFrameAndStopsAtOneThatThrows) {
  AllowExceptions();
  bool arrived = false;
  int ran = 0;
  const auto count = [&] { ++ran; };
  // The first two steps count, the third holds back its action until `arrived` is set, the fourth
  // throws and the fifth is never reached. So `ran` goes 1, 2, 3, and the log says step 3 for the
  // fourth step because steps are numbered from zero.
  plan->steps = {
      {count}, {count}, {count, [&] { return arrived; }}, {[] { throw Error("broken"); }}, {count}};
  Step();
  EXPECT_EQ(ran, 1);
  Step(30);
  EXPECT_EQ(ran, 2);
  arrived = true;
  Click("ServicesRootError/valid");

  EXPECT_EQ(ran, 3);
  EXPECT_TRUE(Logged("Initialization failed at step 3"));
  EXPECT_TRUE(Logged("broken"));
  EXPECT_THAT(account->calls, IsEmpty());
  EXPECT_TRUE(FrameLoop::Instance().quit_requested());
}

TEST_F(AppRoot, ALoginIsReportedAndLeadsHomeAndALogoutToTheLoginScreen) {
  LogIn();
  EXPECT_EQ(account->calls, QStringList{"check"});
  EXPECT_EQ(Shown(), "Home");
  for (const char* path : {"/data/update", "/player/start", "/settings/push/android"}) {
    EXPECT_EQ(http().Count(path), 1) << path;
  }
  EXPECT_EQ(http().Last("/settings/push/android").Param("registrationId"),
            http().Last("/push/poll").Param("token"));
  WaitUntilGone("splash", 1.5);

  AppContext::Instance().UserSettings().SetGameLocale("de_DE");
  // A change of the game locale sends nothing; the change of the app locale below does.
  EXPECT_EQ(http().Count("/player/update/data"), 0);
  AppContext::Instance().UserSettings().SetLocale("fr_FR");
  EXPECT_THAT(http().Last("/player/update/data").Params().values(), Contains("fr_FR"));

  account->OnLogoutSuccess();
  Advance(0.2);
  EXPECT_EQ(Shown(), "Login");
}

TEST_F(AppRoot, AGoogleAccountWithoutAFacebookTokenIsNotReportedAsAGuest) {
  Start();
  Foundation::SignIn();
  Player& player = *AppContext::Instance().LocalPlayer();
  player.SetGoogleUserId("g-1");
  RecordingAnalytics analytics;
  account->OnLoginSuccess(player);
  const QStringList reported = analytics.Take();
  EXPECT_EQ(reported.filter("google", Qt::CaseInsensitive).size(), 2) << reported.join('\n');
  EXPECT_THAT(reported.filter("Guest"), IsEmpty());
}

TEST_F(AppRoot, AFailedCheckOpensTheLoginScreenWithItsIntroEvenAfterTheUpdatePopup) {
  Start();
  root().SetApplicationVersionNotSupported();
  WaitUntilGone("splash");
  PauseFor(1);
  // Start-up makes the first check; returning from the pause resets the account and checks once
  // more.
  EXPECT_EQ(account->calls, QStringList({"check", "reset", "check"}));
  EXPECT_EQ(Text(), "");

  QStringList intros;
  FeatureEvents::Instance().OnIntro.Add(&root(),
                                        [&](SceneObject* view) { intros << view->objectName(); });
  account->OnLoginFailed(LoginErrorType::GOOGLE_ERROR, nullptr);
  Advance(1);
  EXPECT_EQ(intros, QStringList{"Login"});
}

TEST(AppRootVersion, AnUpdateForcesALoginOnlyWhenTheServerAsksAndSomebodyIsLoggedIn) {
  const struct {
    bool asked, logged_in;
    const char* stored;
    bool forced;
  } kCases[] = {{true, true, "0.9", true},
                {true, true, "", true},
                {true, true, "1.0.0", false},
                {true, false, "0.9", false},
                {false, true, "0.9", false}};
  for (const auto& [asked, logged_in, stored, forced] : kCases) {
    RootScene scene;
    // With no steps left, no app config is fetched at start, so the value given to `SetRemote` is
    // the one in force.
    scene.plan->steps.clear();
    RootScene::SetRemote("app.forceLoginOnVersionUpdate", ToText(asked));
    UserData::SetString(UserData::SettingsAppBundleVersionKey, stored);
    if (logged_in) Foundation::SignIn();
    scene.Start();
    scene.Advance(0.2);
    EXPECT_EQ(RootScene::Shown(), forced ? "Login" : "");
    // A forced login goes straight to the login screen without asking the account for its status,
    // hence no calls in that case.
    EXPECT_EQ(scene.account->calls.isEmpty(), forced);
    // When the server asks, the running version 1.0.0 is stored even if nobody is logged in;
    // otherwise the stored value stays as it was.
    EXPECT_EQ(UserData::GetString(UserData::SettingsAppBundleVersionKey), asked ? "1.0.0" : stored);
  }
}

TEST_F(AppRoot, OnlyALongPauseStartsTheSessionAgain) {
  LogIn();
  SetRemote("network.playerStartAppPauseDuration", "60");
  // The login has already sent "/player/start", so the requests are cleared for the counts below
  // to start at 0.
  http().ClearRequests();
  // 59 seconds stay under the limit of 60 and 61 exceed it, which brackets the threshold.
  PauseFor(59);
  EXPECT_EQ(http().Count("/player/start"), 0);
  EXPECT_TRUE(Logged("Invalidating context infos"));
  PauseFor(61);
  EXPECT_EQ(http().Count("/player/start"), 1);
  // Taking the calls out empties the list, so the last check of this test sees just what follows.
  EXPECT_EQ(std::exchange(screen()->calls, {}),
            QStringList({"paused True", "paused False", "paused True", "paused False"}));

  root().SetApplicationVersionNotSupported();
  // Once the version is reported as unsupported, the screen hears of the pause but no longer of
  // the resumption.
  PauseFor(1);
  EXPECT_EQ(screen()->calls, QStringList{"paused True"});
}

TEST_F(AppRoot, AnErrorWithoutATextLeadsSomebodyWhoIsNotLoggedInToTheLoginScreen) {
  Start();
  root().OnResponseError(
      std::make_shared<dto::ErrorResponseDto>(dto::ErrorResponseDto{.code = "ZZ9999"}));
  Click("valid");
  Advance(0.2);
  EXPECT_EQ(Shown(), "Login");
}

TEST_F(AppRoot, AnErrorWithoutATextLeadsSomebodyLoggedInHome) {
  LogIn();
  // Leaves Home first, so that ending there again proves the popup's button led to it.
  Go("Login");
  root().OnResponseError(
      std::make_shared<dto::ErrorResponseDto>(dto::ErrorResponseDto{.code = "ZZ9999"}));
  Click("valid");
  Advance(0.2);
  EXPECT_EQ(Shown(), "Home");
}

TEST_F(AppRoot, APopupFromBeforeTheFirstScreenStillTakesTheBackKeyFirst) {
  Start();
  int retried = 0;
  root().ShowNoNetworkPopup([&] { ++retried; });
  LogIn();
  const WeakRef<TestScreen> home = screen();
  // The back key does nothing while the first spinner is up, so the spinners have to go before the
  // key is pressed.
  SvcSpinner::Instance().removeAllSpinners();
  Back();
  Advance(0.3);
  EXPECT_EQ(retried, 1);
  EXPECT_EQ(screen(), home.get());
}

TEST(AppRootMaintenance, OffersARetryOnceAScreenIsInViewAlsoWhileTheSplashFades) {
  for (const bool splash_gone : {false, true}) {
    RootScene scene;
    scene.LogIn();
    if (splash_gone) scene.WaitUntilGone("splash");
    // `LogIn` lets 0.3 seconds pass, after which the splash is still fading; the second round
    // waits until it has gone.
    EXPECT_NE(scene.Shows("splash"), splash_gone);
    scene.http().Script("/player/start", HttpReply({}, 503));
    FrameLoop::Instance().SetPaused(true);
    scene.clock().Advance(1);
    FrameLoop::Instance().SetPaused(false);
    scene.Click("popup503/retry");
    scene.WaitUntilGone("popup503");
    EXPECT_TRUE(scene.Logged("[TavlinAppRoot] Started"));
    EXPECT_FALSE(FrameLoop::Instance().quit_requested());
  }
}

}  // namespace
}  // namespace tavlin::test
