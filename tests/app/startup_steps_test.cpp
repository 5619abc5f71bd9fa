/*
 * Starts the whole app and compares the order in which its account services came up with a fixed
 * list.
 */
#include <gmock/gmock.h>

#include "foundation/services/svc_services.h"
#include "support/app.h"

namespace tavlin::test {
namespace {

using testing::ElementsAre;

TEST(StartupSteps, StartTheAccountServicesInTheirOrder) {
  App app;
  app.WaitUntilStarted();
  QStringList started;
  SvcServices::Instance().GetTypeNameList(started);
  // The inventory may have started before, for the ads.
  started = started.mid(started.indexOf("SvcAppleLogin"));
  started.removeAll("SvcPlayerInventory");
  // Services after these 14 may change freely. Without SvcAppleLogin, indexOf gives -1, mid keeps
  // the whole list and the comparison fails.
  EXPECT_THAT(started.mid(0, 14),
              ElementsAre("SvcAppleLogin", "SvcGoogleSignIn", "SvcSupport", "SvcPlayerGames",
                          "SvcPlayerStats", "SvcPlayerFriendsStats", "SvcPlayerNativeInformations",
                          "SvcLeagues", "SvcReward", "SvcVersionShop", "SvcGameBet", "SvcIncentive",
                          "SvcAppRating", "SvcGameSuggestions"));
}

}  // namespace
}  // namespace tavlin::test
