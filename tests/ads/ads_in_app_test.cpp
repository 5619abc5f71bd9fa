/*
 * Starts the whole app, waits until a rewarded video is available, then raises the banner event by
 * hand and checks that a height of 75 moves the views to 150.
 */
#include <gtest/gtest.h>

#include "ads/svc_banner.h"
#include "ads/svc_rewarded_ads.h"
#include "engine/scene/rect_transform.h"
#include "support/app.h"

namespace tavlin::test {
namespace {

TEST(AdsInApp, StartWithTheAppAndMoveItsScreens) {
  App app({.window_size = {540, 1200}});
  app.WaitUntilStarted();
  EXPECT_TRUE(app.AdvanceUntil([] { return SvcRewardedAds::Instance().RewardedAvailable(); }));
  SvcBanner::Instance().OnBannerShown(75);
  EXPECT_NEAR(WorldRect(FindWithTag("ViewContainer")).y(), 150, 0.01);
}

}  // namespace
}  // namespace tavlin::test
