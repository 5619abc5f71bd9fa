// Profiles, the settings and the account.

#include "accounts/profile/svc_profile.h"
#include "ads/svc_ad_init.h"
#include "support/account_steps.h"
#include "support/home_steps.h"
#include "tools/tour/chapters/chapters.h"

namespace tavlin::tour {
namespace {

using namespace test;

// Needs a server with opponents, one of them a favorite, since the steps click through to that
// one's profile.
void Profiles(Visit& app) {
  ArriveHome(app);
  app.Click("profileTab");
  app.Answer("PopupProfileExplanation", "about-the-profile");
  app.Look("profile");
  app.Click("editProfile");
  app.Look("profile-editing");
  app.Back();
  app.Wheel("ownProfile", 40);
  app.Look("profile-scrolled");

  app.Click("moreTab");
  app.Click("opponents");
  app.WaitForLevel("Opponents");
  app.Look("opponents");
  app.Click("favorites/profile");
  app.WaitFor("PopupProfileOther");
  app.Look("opponent-profile");
  app.Click("problem");
  app.Look("report");
  // Blocking comes last for this opponent, because it closes the profile; the steps below wait
  // until that popup is gone.
  app.Click("block");
  app.Answer("BlackListProfile", "block");
  app.WaitUntilGone("PopupProfileOther");

  // These two profiles are opened through the service, not by clicks.
  SvcProfile::Instance().ShowMyProfile();
  app.Look("own-profile");
  SvcProfile::Instance().ShowFakePlayerProfile();
  app.Look("private-profile");
}

void Settings(Visit& app) {
  ArriveHome(app);
  OpenSettings(app);
  app.Look("settings");
  app.Click("language");
  app.Look("languages");
  app.Click("language");
  app.Click("privateAccount");
  // Cancelled, like the recovery and the deletion below, so that the question is seen but the
  // account stays usable for the steps that follow.
  app.Answer("PopupConfirmePrivateAccountKey", "private-account", "cancel");
  app.Click("recovery");
  app.Answer("PopupRecoveryAccount", "recovery", "cancel");
  app.Wheel("settings", 40);
  app.Look("settings-scrolled");
  app.Click("consent");
  app.WaitFor("placeholderConsent");
  app.Look("ad-consent");
  app.Click("declineAds");
  // Opened through the service, but closed with a click like the other screens.
  SvcAdInit::Instance().ShowDebug();
  app.WaitFor("placeholderAdReport");
  app.Look("ad-debugger");
  app.Click("closeAdReport");

  app.Click("settings/google");
  app.Look("account-chooser");
  app.Click("account0");
  app.Answer("PopupGoogleAssociateAskConfirmation", "link-account");
  app.Answer("PopupGoogleAssociateEnable", "account-linked");
  app.Settle();
  // The linking ends outside the settings, so they are opened anew to reach `deleteAccount`.
  OpenSettings(app);
  app.Click("deleteAccount");
  app.Answer("DeleteAccount", "delete-account", "cancel");
}

}  // namespace

std::vector<Chapter> AccountChapters() {
  // The profiles combine two scenarios in one string, with a comma and no space between them.
  return {{"profiles", "full-list,high-level", Profiles}, {"settings", "recovery", Settings}};
}

}  // namespace tavlin::tour
