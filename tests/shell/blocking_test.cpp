/*
 * Checks the spinner's timing and which action the back key reaches. The spinner blocks input from
 * the first call but appears and disappears with a delay, and while the first one is up the back
 * key does nothing. Actions sit in named layers, where the latest layer is served first, except
 * that "PopUps" comes before the others.
 */
#include <gmock/gmock.h>

#include "shell/blocking/canvas_blocker.h"
#include "shell/blocking/svc_back_button.h"
#include "shell/blocking/svc_spinner.h"
#include "shell/shell_scene.h"

namespace tavlin::test {
namespace {

bool Blocked() { return CanvasBlocker::Instance().blockRaycaster(); }

TEST(Spinner, BlocksAtOnceShowsLateAndLingers) {
  ShellScene ui;
  SvcSpinner& spinner = SvcSpinner::Instance();
  spinner.showSpinner("/play");
  // Keys are not counted: two calls with the same key are undone by one `hideSpinner`.
  spinner.showSpinner("/play");
  // Nothing is visible after 0.4 seconds but the spinner is after 0.6; once hidden, it still
  // blocks after 0.5 seconds and is gone after 0.7.
  ui.Advance(0.4);
  EXPECT_TRUE(Blocked());
  EXPECT_FALSE(ui.Shows("Spinner"));
  ui.Advance(0.2);
  EXPECT_TRUE(ui.Shows("Spinner"));
  ui.Screenshot("spinner");

  spinner.hideSpinner("/play");
  ui.Advance(0.5);
  EXPECT_TRUE(Blocked());
  ui.Advance(0.2);
  EXPECT_FALSE(Blocked());
  EXPECT_FALSE(ui.Shows("Spinner"));
}

TEST(Spinner, ReleasesAnEmptyKey) {
  ShellScene ui;
  SvcSpinner& spinner = SvcSpinner::Instance();
  spinner.showSpinner({});
  EXPECT_TRUE(spinner.hasSpinner({}));
  // No time passes before the check, so with these arguments the release is immediate.
  spinner.hideSpinner({}, false, true);
  EXPECT_FALSE(Blocked());
}

TEST(BackKey, ReachesTheTopLayerOnceTheFirstSpinnerHasGone) {
  ShellScene ui;
  SvcBackButton& back = SvcBackButton::Instance();
  QObject screen, panel;
  QStringList calls;
  back.AddActionToLayer(
      &screen, [&] { calls << "screen"; }, "View");
  back.AddActionToLayer(
      &panel, [&] { calls << "panel"; }, "Profile");

  // Swallowed by the spinner that is up from the start, so "panel" appears once in the result.
  ui.Back();
  SvcSpinner::Instance().removeAllSpinners();
  ui.Back();
  back.RemoveActionFromLayer(&panel, "Profile");
  ui.Back();
  // A layer added without an action keeps the key from those below, whereas "Profile", emptied
  // above, gave way to "View".
  back.AddLayer("Empty");
  ui.Back();
  EXPECT_THAT(calls, testing::ElementsAre("panel", "screen"));
}

TEST(BackKey, ReachesThePopupsBeforeAnyLayerThatCameLater) {
  ShellScene ui;
  SvcBackButton& back = SvcBackButton::Instance();
  SvcSpinner::Instance().removeAllSpinners();
  QObject popup, screen, panel;
  QStringList calls;
  back.AddActionToLayer(
      &popup, [&] { calls << "popup"; }, "PopUps");
  back.AddActionToLayer(
      &screen, [&] { calls << "screen"; }, "View");
  back.AddActionToLayer(
      &panel, [&] { calls << "panel"; }, "Profile");

  ui.Back();
  back.RemoveActionFromLayer(&popup, "PopUps");
  ui.Back();
  // The layer regains its precedence when an action returns to it, although "Profile" still has
  // one.
  back.AddActionToLayer(
      &popup, [&] { calls << "popup again"; }, "PopUps");
  ui.Back();
  EXPECT_THAT(calls, testing::ElementsAre("popup", "panel", "popup again"));
}

}  // namespace
}  // namespace tavlin::test
