/*
 * Drives the start of the app from the splash until it is ready or held up by a popup, and its end
 * through the quit popup. Replies scripted for the settings request are used up one per request,
 * after which the local server answers again; a test can thus fail the first attempts and still
 * see the start succeed. The log lines of ServicesRoot and the request counts tell how far a start
 * has come.
 */
#include <gmock/gmock.h>

#include "analytics/firebase_app_stream.h"
#include "engine/core/wiring.h"
#include "engine/scene/scene_object.h"
#include "foundation/app_globals.h"
#include "foundation/preferences/encrypted_user_preference_service.h"
#include "foundation/streams/injection_extensions.h"
#include "shell/app_root/services_root.h"
#include "shell/app_root/tavlin_app_root.h"
#include "support/app.h"

namespace tavlin::test {
namespace {

constexpr auto kConfig = "/settings/global";
constexpr auto kUpdatePopup = "info_Good to know";

TEST(Startup, RunsEveryStepAgainstTheLocalServerAndAgainAfterARelaunch) {
  App app;
  for (int launch = 1; launch <= 2; ++launch) {
    app.Step(3);
    app.Screenshot("splash");
    EXPECT_FALSE(app.Shows("framerate"));
    app.WaitUntilStarted();
    app.Advance(1);
    // The log and the request counts carry over the relaunch: 7 steps after the first launch, 14
    // after the second.
    EXPECT_EQ(app.LogLines().filter("[ServicesRoot] Step").size(), 7 * launch);
    EXPECT_EQ(app.http().Count(kConfig), launch);
    // Hands the app's latest poll to the server once more, to see that the started app polls with
    // a request the server accepts.
    EXPECT_TRUE(app.Serve(app.http().Last("/push/poll")).IsSuccess());
    EXPECT_EQ(app.PopupKey(), "");
    app.Relaunch();
  }
}

TEST(Startup, OffersToRetryUntilTheServerAnswers) {
  // No reply at all and a reply that cannot be read lead to different popups, but both offer the
  // same way on.
  const std::pair<HttpResponse, QString> kCases[] = {
      {HttpFailure(), "popupNetwork0"}, {HttpReply("<html>garbled"), "GetConfigError"}};
  for (const auto& [reply, popup] : kCases) {
    App app;
    app.http().Script(kConfig, reply);
    // Scripted twice for the two attempts. The second click on "retry" sends a third request,
    // which finds the script used up and gets the real settings.
    app.http().Script(kConfig, reply);
    for (int attempt = 1; attempt <= 2; ++attempt) {
      app.WaitForPopup(popup);
      app.Advance(2);
      app.Screenshot(popup);
      EXPECT_FALSE(ServicesRoot::IsReady());
      // Two seconds have passed under the popup, so the count also shows that the app does not ask
      // again until "retry" is clicked.
      EXPECT_EQ(app.http().Count(kConfig), attempt);
      app.Click("retry");
    }
    app.WaitUntilStarted();
    app.WaitUntilGone(popup);
  }
}

TEST(Startup, MaintenanceBehindTheSplashCanOnlyQuit) {
  App app;
  app.http().Script(kConfig, HttpReply({}, 503));
  app.WaitForPopup("popup503");
  app.Advance(0.5);
  app.Screenshot("maintenance");
  EXPECT_FALSE(app.Shows("retry"));
  app.Click("valid");
  EXPECT_TRUE(app.HasQuit());
}

TEST(Startup, AFailedFirebaseCheckEndsTheStartBehindTheSplashWithAPopupThatQuits) {
  struct DisabledFirebase final : IFirebase {
    void CheckAndFixDependencies(std::function<void(DependencyStatus)> on_checked) override {
      // Answers within the call, so the result is there before CheckAndFixDependencies returns.
      on_checked(DependencyStatus::UnavailableDisabled);
    }
    FirebaseApp DefaultApp() const override { return {}; }
    void LogEvent(const QString&, const Parameters&) override {}
  };
  App app;
  app.AllowExceptions();
  Wiring::Provide<IFirebase>(std::make_shared<DisabledFirebase>());
  InjectionExtensions::Bind<IFirebaseAppStream, FirebaseAppStream>();

  app.WaitForPopup("ServicesRootError");
  app.Advance(2);
  EXPECT_EQ(app.LogLines(Log::Level::kError).filter("Initialization failed at step 3:").size(), 1);
  // Three of the seven steps are logged: the failing one ends the start, and those after it do not
  // run.
  EXPECT_EQ(app.LogLines().filter("[ServicesRoot] Step").size(), 3);
  EXPECT_FALSE(ServicesRoot::IsReady());
  EXPECT_TRUE(app.Shows("splash"));
  app.Click("ServicesRootError/valid");
  EXPECT_TRUE(app.HasQuit());
}

TEST(Startup, ARefusedVersionLeadsToTheStoreAndThenTriesAgain) {
  App app;
  app.http().Script(kConfig, HttpReply({}, 404));
  app.http().Script(kConfig, HttpReply({}, 404));
  for (int visit = 1; visit <= 2; ++visit) {
    app.WaitForPopup(kUpdatePopup);
    app.Advance(0.5);
    app.Screenshot("update");
    EXPECT_FALSE(app.Shows("splash"));
    app.Click("valid");
    // The whole list is compared, so each click must open the store exactly once: one address
    // after the first visit, the same one twice after the second.
    EXPECT_EQ(app.platform().urls().opened, QList<QUrl>(visit, QUrl(AppGlobals::MarketUrl())));
  }
  // Nothing is clicked after the second visit, so the app has to request the settings again by
  // itself; this third request is no longer refused.
  app.WaitUntilStarted();
  EXPECT_EQ(app.PopupKey(), "");
}

TEST(Startup, QuittingAsksFirstOnlyOnceAndTheBackKeyStays) {
  App app;
  app.WaitUntilStarted();
  TavlinAppRoot::Root()->Quit();
  // A second call while the question is open must not stack another popup, or the single cancel
  // below would leave one standing.
  TavlinAppRoot::Root()->Quit();
  app.Click("Exit/cancel");
  app.WaitUntilGone("Exit");
  EXPECT_FALSE(app.HasQuit());

  TavlinAppRoot::Root()->Quit();
  // The back key must meet the open popup, so its button is awaited first.
  app.WaitFor("Exit/cancel");
  app.Back();
  app.WaitUntilGone("Exit", 1);
  EXPECT_FALSE(app.HasQuit());

  TavlinAppRoot::Root()->Quit();
  app.Advance(0.5);
  app.Screenshot("quit");
  app.Click("Exit/valid");
  EXPECT_TRUE(app.HasQuit());
}

// The marker of the attribution event that the login screen sends once, scrambled by hand.
TEST(Startup, ADamagedStoredValueIsSetAsideAndTheLoginScreenStillComes) {
  App app({.scenario = "returning"});
  // Names are stored encoded as well. The test needs the encoded form to put the damaged value
  // where the service will look for it.
  const QString stored = EncryptedUserPreferenceService::EncodeText("adjTok_login1");
  // Written past the service, which leaves the text as it is.
  app.platform().preferences().SetString(stored, "not Base64!");

  app.WaitForLevel("Login");
  const QStringList warnings = app.LogLines(Log::Level::kWarning).filter("adjTok_login1");
  EXPECT_EQ(warnings.size(), 1) << warnings.join('\n').toStdString();
  EXPECT_EQ(app.platform().preferences().GetString(stored + ".damaged"), "not Base64!");
  // With the damaged value moved to its own key, the marker counts as not yet set, and the login
  // screen writes it anew.
  EXPECT_EQ(UserPreferenceService::Registered().LoadValue("adjTok_login1"), "ok");
  EXPECT_EQ(app.PopupKey(), "");
}

TEST(Startup, TheTestBuildShowsItsFrameRate) {
  // The bundle identifier decides: with the default settings the first test sees no frame rate.
  App app({.settings = {{"BUNDLE_IDENTIFIER", "com.kestraworks.alpha.tavlin"}}});
  // Frames of 1/20 second make 24 frames in 1.2 seconds, and the display has to come to 20.0.
  app.Advance(1.2, 1.0 / 20);
  EXPECT_EQ(app.Text("framerate"), "20.0");
  EXPECT_EQ(ColorOf(app.Find("framerate")).name(), "#ffeb04");
}

}  // namespace
}  // namespace tavlin::test
