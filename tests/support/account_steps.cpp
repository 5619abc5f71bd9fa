/*
 * Walks the running app through its account screens by clicking and waiting, so that tests can
 * share these paths. The longer walks are built from the shorter ones and expect to begin on
 * "Home".
 */
#include "support/account_steps.h"

namespace tavlin::test {

void OpenSettings(App& app) {
  app.Click("moreTab");
  app.WaitFor("settings");
  app.Settle();
}

void OpenOwnProfile(App& app) {
  app.Click("profileTab");
  app.Settle();
  // The explanation does not come up on every visit, so it is closed only if it is on top once the
  // app has settled.
  if (app.PopupKey() == "PopupProfileExplanation") app.Click("valid");
  app.Advance(1.5);
}

void AnswerPopup(App& app, const QString& key, const QString& button) {
  app.WaitForPopup(key);
  // Lets the opening animation finish, so that the picture shows the popup at rest.
  app.Advance(1);
  app.Screenshot("account_" + key);
  app.Click(key + '/' + button);
  app.Advance(0.3);
}

void BeginLinkingGoogle(App& app, int account) {
  OpenSettings(app);
  app.Click("settings/google");
  app.Click(Format("account{0}", account));
}

void LinkGoogle(App& app, int account) {
  BeginLinkingGoogle(app, account);
  AnswerPopup(app, "PopupGoogleAssociateAskConfirmation", "valid");
  AnswerPopup(app, "PopupGoogleAssociateEnable", "valid");
  app.Settle();
}

void SignOut(App& app) {
  OpenSettings(app);
  app.Click("signOut");
  app.WaitForLevel("Login");
}

}  // namespace tavlin::test
