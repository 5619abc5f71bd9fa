/*
 * Brings a fresh guest past the popups of the home screen, to the one that a test wants or to
 * none, and takes pictures of screens at rest.
 */
#include "support/league_steps.h"

#include <gtest/gtest.h>

namespace tavlin::test {

void DismissPopups(App& app, const QString& wanted) {
  // Bounds the loop, so that a prompt which keeps coming back cannot hang the test.
  constexpr int kMostPrompts = 10;
  for (int prompt = 0; prompt < kMostPrompts; ++prompt) {
    app.Advance(1.5, 0.1);
    if (app.PopupKey().isEmpty() || app.PopupKey() == wanted) return;
    // A popup without a "valid" button is left with the back key.
    app.Shows(app.PopupKey() + "/valid") ? app.Click(app.PopupKey() + "/valid") : app.Back();
  }
}

void ArriveAtPopup(App& app, const QString& key) {
  app.SignInAsGuest();
  DismissPopups(app, key);
  // Some prompts come only when the home screen is entered with their data already there.
  if (app.PopupKey() != key) {
    app.Pause();
    app.Resume();
  }
  app.WaitForPopup(key);
}

void ArriveHomeUndisturbed(App& app) {
  app.SignInAsGuest();
  DismissPopups(app);
}

void Look(App& app, const QString& name) {
  app.Advance(0.8, 0.05);
  app.Screenshot(name);
  EXPECT_EQ(app.CutOffTexts().join('|').toStdString(), "") << name.toStdString();
}

}  // namespace tavlin::test
