/*
 * Checks that input goes to the one screen or popup that should have it. The first test clicks two
 * buttons faster than a screen can open and then walks back to count what was opened. The second
 * uses ReachedBehind, which probes the whole window with rays, on popups over the leagues, the
 * board and a profile.
 */
#include <gmock/gmock.h>

#include "accounts/profile/svc_profile.h"
#include "engine/input/handlers.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/stage.h"
#include "server_client/player_data/svc_player_friends_stats.h"
#include "shell/app_root/tavlin_app_root.h"
#include "support/bet_steps.h"
#include "support/game_steps.h"
#include "support/home_steps.h"
#include "support/league_steps.h"
#include "support/remote_player.h"

namespace tavlin::test {
namespace {

QPointF Middle(App& app, const QString& name) { return WorldRect(app.WaitFor(name)).center(); }

TEST(Screens, AScreenOpensOnceHoweverFastTheButtonsAreClicked) {
  App app({.scenario = "returning"});
  ArriveHome(app);
  OpenNewGame(app);
  app.Settle();
  // Both points are taken before the first click, since the buttons may be gone by the second.
  const QPointF random = Middle(app, "versusRandom");
  const QPointF friend_code = Middle(app, "friendCode");
  app.Click(random);
  app.Click(random);
  app.Click(friend_code);
  app.WaitForLevel("BetChoiceV2");
  app.Settle();
  EXPECT_EQ(app.Level(), "BetChoiceV2");

  // A screen opened twice would show up here as an extra step on the way home.
  for (const char* back_to : {"PreBetChoice", "Home"}) {
    app.Back();
    app.WaitForLevel(back_to);
    app.Settle();
  }
  EXPECT_TRUE(TavlinAppRoot::Root()->GetPreviousLevelName().isNull());
}

/// The controls that a press anywhere on the window reaches although they lie outside `popup`.
QStringList ReachedBehind(App& app, const QString& popup) {
  const SceneObject* shown = app.WaitFor(popup);
  app.Settle();
  SceneObject* canvas = Stage::Instance().canvas();
  const QRectF window = WorldRect(canvas);
  QStringList reached;
  // The probes start 10 in and lie 20 apart, so a window 100 wide is tried at 10, 30, 50, 70 and
  // 90. A control narrower than the gap can slip between them.
  for (double x = window.left() + 10; x < window.right(); x += 20) {
    for (double y = window.top() + 10; y < window.bottom(); y += 20) {
      const SceneObject* control =
          detail::FindReceiver<IPressHandler>(Raycast(canvas, QPointF(x, y)));
      // Ancestors of the popup are left out as well, since they contain it and do not lie behind
      // it.
      if (!control || control == shown || shown->isAncestorOf(control) ||
          control->isAncestorOf(shown))
        continue;
      const QString name = control->objectName().isEmpty() ? control->metaObject()->className()
                                                           : control->objectName();
      if (!reached.contains(name)) reached << name;
    }
  }
  return reached;
}

// A popup that a screen lays over itself, header and all, keeps every control below it still.
TEST(Screens, NothingBehindAnOpenPopupReacts) {
  App league({.scenario = "returning"});
  ArriveHomeUndisturbed(league);
  TavlinAppRoot::Root()->SwitchToLevel("Leagues_Main");
  league.WaitForLevel("Leagues_Main");
  league.Click("topScoresTab");
  EXPECT_EQ(ReachedBehind(league, "topScoresHelp"), QStringList());
  Look(league, "leagues_top_scores_help_alone");
  // Pressed by position, so that whatever lies on top at that place gets the press.
  league.Click(WorldRect(league.Find("rules")).center());
  league.Click(WorldRect(league.Find("poolTab")).center());
  EXPECT_EQ(league.PopupKey(), "");
  EXPECT_TRUE(league.Shows("topScoresHelp"));
  league.Click("closeHelp");
  // The same button does open its popup once the help is closed, which shows that the earlier
  // press was held off and the button was not dead.
  league.Click("rules");
  EXPECT_NE(league.PopupKey(), "");

  App board({.scenario = "returning"});
  ArriveHome(board);
  OpenGame(board, RemotePlayer(board, "Margot").Invite());
  WaitForTurn(board);
  board.Click("gameMenu");
  EXPECT_EQ(ReachedBehind(board, "menu"), QStringList());
  board.Back();
  board.WaitUntilGone("menu");
  board.Click("openChat");
  EXPECT_EQ(ReachedBehind(board, "chatEdge"), QStringList());

  App profile({.scenario = "full-list"});
  ArriveHome(profile);
  // Taken from the loaded list by position, so the scenario has to supply at least one opponent.
  const auto& favourite = *SvcPlayerFriendsStats::Instance().Data()->items.at(0);
  SvcProfile::Instance().ShowProfile(favourite.publicId, favourite.opponentName, true);
  profile.WaitFor("PopupProfileOther");
  profile.Advance(1);
  profile.Click("problem");
  EXPECT_EQ(ReachedBehind(profile, "reportPanel"), QStringList());
}

}  // namespace
}  // namespace tavlin::test
