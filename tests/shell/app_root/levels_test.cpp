/*
 * Tests how the app root moves from one level to another: loading, handing over, failing, queueing
 * and going back. A switch creates the new screen beside the old one, which stays in view without
 * input until the new one reports through `SetInitialized`. Switches asked for meanwhile wait in
 * order, and the history decides where going back leads. Tests hold a screen in its loading phase
 * with "init=wait" and then release, fail or destroy it by hand.
 */
#include <gmock/gmock.h>

#include <QQmlComponent>

#include "engine/scene/stage.h"
#include "protocol/dto/error.h"
#include "server_client/network/svc_network.h"
#include "server_client/player_data/svc_player_games.h"
#include "shell/app_root/root_scene.h"
#include "shell/blocking/svc_spinner.h"
#include "shell/popups/svc_popup.h"

namespace tavlin::test {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct Levels : testing::Test, RootScene {
  Levels() { LogIn(); }
};

TEST_F(Levels, TheOldScreenStandsStillUntilTheNewOneIsReady) {
  const WeakRef<TestScreen> home = screen();
  // `TestScreen` accepts just the key "init", so "colour" is logged as unknown without stopping
  // the load; "wait" keeps the screen from reporting by itself.
  Go("A", "init=wait&colour=red");
  EXPECT_TRUE(Logged("unknow init parameter: colour = red"));
  EXPECT_THAT(LogLines(), Contains("Set init params for TestScreen"));
  EXPECT_EQ(Shown(), "Home");
  EXPECT_FALSE(home->enabled());
  auto* next = GetComponent<TestScreen>(Find("A"));
  // Until it is ready, the new screen is parked to the right, out of view.
  EXPECT_GT(next->object()->x(), 1080);

  QStringList seen;
  next->OnViewStateChanged.Add(next, [&](auto*, ViewManagerState state) { seen << ToText(state); });
  loader().OnViewInitialized.Add(next, [&](auto* now, auto* before, bool) {
    seen << before->object()->objectName() + ">" + now->object()->objectName();
  });
  // With this flag set, the screen stays disabled after reporting and becomes enabled during the
  // hand-over that follows.
  next->pauseWhenInitialized = true;
  next->SetInitialized(true);
  // The first report counts: a failure reported after a success is ignored, and the hand-over goes
  // on.
  next->SetInitialized(false);
  EXPECT_FALSE(next->enabled());
  Advance(0.2);

  EXPECT_EQ(seen, QStringList({"INITIALIZED", "RUNNING", "Home>A"}));
  EXPECT_TRUE(next->enabled());
  EXPECT_EQ(next->object()->x(), 0);
  EXPECT_EQ(root().AppDelegate(), next);
  // The weak reference has become empty, so the old screen was destroyed after the hand-over.
  EXPECT_FALSE(home);
}

TEST_F(Levels, OneSwitchAtATimeAndTheScreenBeingLeftTakesNoInput) {
  const WeakRef<TestScreen> home = screen();
  root().SwitchToLevel("A", "init=wait");
  // Asking again for the level already on its way adds neither a load nor a history entry;
  // otherwise going back would meet A twice.
  root().SwitchToLevel("A", "init=wait");
  root().SwitchToLevel("B");
  Step();
  EXPECT_FALSE(home->object()->isEnabled());
  // The two are Home and the waiting A; B is not created before A has been dealt with.
  EXPECT_EQ(GetComponentsInChildren<TestScreen>(root().CurrentView()->parentItem()).size(), 2);

  // B came after A, and going back passes each of them once.
  for (const char* level : {"B", "A", "Home"}) {
    // A is loaded with "init=wait" on the way forward and again on the way back, since its history
    // entry keeps the parameters, so it needs a release both times. The comparison with `screen()`
    // passes over an A that is already in view, as in the round for Home.
    if (auto* waiting = GetComponent<TestScreen>(Find("A")); waiting && waiting != screen()) {
      waiting->SetInitialized(true);
    }
    Advance(0.4);
    EXPECT_EQ(Shown(), level);
    EXPECT_TRUE(root().CurrentView()->isEnabled());
    if (level != QString("Home")) root().GoBack();
  }
  EXPECT_TRUE(root().GetPreviousLevelName().isNull());
}

TEST_F(Levels, AScreenThatNeverReportsFailsInTheEndAndThePlayerCanGoOn) {
  Go("A");
  QStringList failed;
  root().SwitchToLevel(
      "B", [&](const QString& level) { failed << level; }, LevelParams{{"init", "wait"}});

  // Not while the player is asked something, nor while a request is under way.
  SvcPopup::Instance().ShowInformationCanvasPopup("Still there?");
  ASSERT_TRUE(SvcPopup::Instance().IsPopupOpened());
  // Twice the limit passes with the popup open and then twice more with the request held, yet none
  // of it counts towards giving up.
  Advance(2 * ViewLoaderManager::kGivesUpAfter);
  SvcPopup::Instance().CloseAllPopupImmediatly();
  http().Hold("/game/list");
  SvcPlayerGames::Refresh();
  ASSERT_FALSE(SvcNetwork::Instance().PendingRequests().empty());
  Advance(2 * ViewLoaderManager::kGivesUpAfter);
  http().Release("/game/list");
  // The limit less one second is still too short; the two seconds below take the wait past it.
  Advance(ViewLoaderManager::kGivesUpAfter - 1);
  EXPECT_TRUE(Shows("B"));
  EXPECT_EQ(Shown(), "A");
  EXPECT_TRUE(failed.isEmpty());

  Advance(2);
  EXPECT_EQ(failed, QStringList({"B"}));
  EXPECT_FALSE(Shows("B"));
  EXPECT_TRUE(screen()->enabled());
  EXPECT_TRUE(root().CurrentView()->isEnabled());
  SvcSpinner::Instance().removeAllSpinners();
  Back();
  Advance(0.3);
  EXPECT_EQ(Shown(), "Home");
  EXPECT_TRUE(root().GetPreviousLevelName().isNull());
}

TEST_F(Levels, AWaitingScreenDestroyedWithoutAWordLetsTheNextSwitchesRun) {
  // A is destroyed either before it has reported or after its success but before the hand-over is
  // complete. In both cases B must come, and going back from B must lead to Home, so the lost A
  // leaves no history entry.
  for (const bool ready : {false, true}) {
    SCOPED_TRACE(ready ? "handing over" : "preparing");
    root().SwitchToLevel("A", "init=wait");
    root().SwitchToLevel("B");
    Step();
    auto* waiting = GetComponent<TestScreen>(Find("A"));
    if (ready) waiting->SetInitialized(true);
    Destroy(waiting->object());
    Advance(0.4);
    EXPECT_EQ(Shown(), "B");
    EXPECT_TRUE(root().CurrentView()->isEnabled());

    root().GoBack();
    Advance(0.3);
    EXPECT_EQ(Shown(), "Home");
    EXPECT_TRUE(root().GetPreviousLevelName().isNull());
  }
}

TEST_F(Levels, ClearingTheHistoryComesAfterTheSwitchesAskedForBeforeIt) {
  // Leaving for home for good, with or without another screen on its way.
  for (const bool loading : {false, true}) {
    SCOPED_TRACE(loading ? "while loading" : "at once");
    Go("A");
    if (loading) root().SwitchToLevel("B", "init=wait");
    root().SwitchToLevel("Home");
    root().ClearLevelHistory();
    // With nothing loading, the switch to Home takes effect at once. With B loading, both the
    // switch and the clearing wait and A is still current; clearing right away would let the
    // entries of the later switches pile up again.
    EXPECT_EQ(root().GetCurrentLevelName(), loading ? "A" : "Home");
    if (loading) {
      Step();
      GetComponent<TestScreen>(Find("B"))->SetInitialized(true);
    }
    Advance(0.5);
    EXPECT_EQ(Shown(), "Home");
    EXPECT_TRUE(root().GetPreviousLevelName().isNull());
  }
}

TEST_F(Levels, ALevelWithoutAScreenIsRaisedToTheCallerAlsoWhileAnotherLoads) {
  QQmlEngine* engine = Stage::Instance().qml();
  // An item without a `TavlinViewManager`: the template exists, but it cannot serve as a level.
  auto* plain = new QQmlComponent(engine, engine);
  plain->setData("import QtQuick; Item {}", QUrl("qrc:/plain.qml"));
  loader().UseTemplate("Plain", plain);
  EXPECT_THROW(Go("Plain"), Error);

  root().SwitchToLevel("A", "init=wait");
  // The level is checked when it is asked for and not when its turn comes, so the caller gets the
  // error even while A is loading, and A's load goes on unharmed.
  for (const char* level : {"Nowhere", "Plain"}) {
    EXPECT_THAT(
        [&] { root().SwitchToLevel(level); },
        ThrowsMessage<Error>(HasSubstr(std::string("Invalid view object prefab: ") + level)));
  }
  Step();
  GetComponent<TestScreen>(Find("A"))->SetInitialized(true);
  Advance(0.4);
  EXPECT_EQ(Shown(), "A");
}

TEST_F(Levels, ASwitchAskedForAsAScreenComesOrFailsWaitsBehindTheOthers) {
  for (const bool fails : {true, false}) {
    SCOPED_TRACE(fails ? "from the failure handler" : "from a listener");
    // The second round starts on the B of the first, so this returns to Home and shortens the
    // history.
    root().GoBackTo("Home");
    Advance(0.3);
    const auto then = [] { root().SwitchToLevel("B"); };
    root().SwitchToLevel(
        "A", [=](const QString&) { then(); }, LevelParams{{"init", "wait"}});
    // Login is queued before `then` asks for B. The order is therefore A, Login, B, and B ends up
    // in view with Login behind it; a B that jumped the queue would leave Login in view.
    root().SwitchToLevel("Login");
    Step();
    auto* waiting = GetComponent<TestScreen>(Find("A"));
    // The loader announces Login and B here too, so the comparison limits the request to the
    // arrival of A.
    loader().OnViewInitialized.Add(waiting, [=](TavlinViewManager* now, auto*, bool) {
      if (now == waiting) then();
    });
    waiting->SetInitialized(!fails);
    Advance(0.6);
    EXPECT_EQ(Shown(), "B");
    EXPECT_EQ(root().GetPreviousLevelName(), "Login");
  }
}

TEST_F(Levels, AFailedScreenLeavesEverythingAsItWas) {
  Go("A");
  QStringList failed;
  const auto note = [&](const QString& level) { failed << level; };
  root().SwitchToLevel("B", note, LevelParams{{"init", "fail"}});
  Advance(0.2);
  // Reloading the current level by force and failing keeps the old A in place, with its input and
  // its history.
  root().SwitchToLevel("A", note, LevelParams{{"init", "fail"}}, {ViewConstants::ForceReload});
  Advance(0.2);

  EXPECT_EQ(failed, QStringList({"B", "A"}));
  EXPECT_EQ(Shown(), "A");
  EXPECT_TRUE(screen()->enabled());
  EXPECT_TRUE(root().CurrentView()->isEnabled());
  EXPECT_FALSE(Shows("B"));
  EXPECT_EQ(root().GetPreviousLevelName(), "Home");
  EXPECT_THROW(Go("Nowhere"), Error);
}

TEST_F(Levels, TheCurrentLevelIsLoadedAgainOnlyByForce) {
  const WeakRef<TestScreen> first = screen();
  Go("Home");
  // An empty name stands for the current level, so like "Home" it changes nothing without force.
  Go("");
  EXPECT_EQ(screen(), first);
  Go("Home", {}, {ViewConstants::DirectionBack, ViewConstants::ForceReload});
  EXPECT_FALSE(first);
  EXPECT_TRUE(root().GetPreviousLevelName().isNull());

  Go("A", {}, {ViewConstants::DontPushToHistory});
  EXPECT_EQ(Shown(), "A");
  // The screen shown and the current level differ here: the name comes from the history, which A
  // did not enter.
  EXPECT_EQ(root().GetCurrentLevelName(), "Home");
}

TEST_F(Levels, GoingBackRestoresWhatTheScreenRecorded) {
  const LevelParams recorded{{"onPanel", "shop"}};
  // Going back to "Home" takes the oldest entry, with its recorded parameters, not the plain Home
  // between A and B. A target that is not in the history also ends at Home, but with no
  // parameters.
  const std::pair<QString, LevelParams> kCases[] = {{"Home", recorded}, {"Nowhere", {}}};
  for (const auto& [target, params] : kCases) {
    loader().CurrentLevel()->InitParams = recorded;
    for (const char* level : {"A", "Home", "B"}) Go(level);
    root().GoBackTo(target);
    Advance(0.2);
    EXPECT_EQ(Shown(), "Home");
    EXPECT_EQ(screen()->Params(), params);
    EXPECT_TRUE(root().GetPreviousLevelName().isNull());
  }
}

TEST_F(Levels, TheBackKeyClosesAPanelFirstAndGoesBackOneLevelAtATime) {
  Go("A");
  Go("B");
  SvcSpinner::Instance().removeAllSpinners();
  auto* panel = GetComponentInChildren<TestPanel>(root().CurrentView());
  panel->Show();
  Back();
  Advance(0.2);
  EXPECT_FALSE(panel->IsShown());
  EXPECT_EQ(Shown(), "B");

  // The second press comes while the first is still being carried out and is dropped; otherwise
  // the player would land on Home.
  Back();
  Back();
  Advance(0.3);
  EXPECT_EQ(Shown(), "A");
}

TEST_F(Levels, AServerErrorEndsTheWaitingScreenAndIsShown) {
  const auto error = std::make_shared<dto::ErrorResponseDto>();
  error->code = "-401";
  Go("A", "init=wait");
  GetComponent<TestScreen>(Find("A"))->OnResponseError(error);
  EXPECT_FALSE(Shows("A"));
  EXPECT_TRUE(Shows("retry_Error_NET_-401"));

  // The same error object is used again with a new code, this time arriving through a failed
  // login.
  error->code = "FB0000";
  account->OnLoginFailed(LoginErrorType::TAVLIN_SERVER_ERROR, error);
  Click("Error_FB0000/valid");
  WaitUntilGone("Error_FB0000");
}

}  // namespace
}  // namespace tavlin::test
