// The game's ad services as the app installs them, with the placeholder ads on screen.
#include <gmock/gmock.h>

#include "ads/svc_ad_init.h"
#include "ads/svc_banner.h"
#include "ads/svc_incentive.h"
#include "ads/svc_interstitial_ads.h"
#include "ads/svc_rewarded_ads.h"
#include "app/install_ads.h"
#include "engine/scene/rect_transform.h"
#include "platform/ads/placeholder/placeholder_mediation_sdk.h"
#include "platform/ads/screen_density.h"
#include "protocol/dto/rewards.h"
#include "protocol/dto/settings.h"
#include "protocol/pruvel_helper.h"
#include "server_client/config/svc_config_manager.h"
#include "server_client/player_data/svc_player_inventory.h"
#include "server_client/player_data/svc_player_stats.h"
#include "shell/blocking/svc_spinner.h"
#include "shell/shell_scene.h"
#include "support/fake_network_shell.h"
#include "support/recording_analytics.h"

namespace tavlin::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Signs in, installs the ads over the placeholder SDK and collects the game's callbacks in
// outcomes, in the order they come. Members with initializers are set up before the constructor's
// body, so the fake network is in place when SignIn runs.
class AdPolicy : public testing::Test, public ShellScene {
 protected:
  AdPolicy() {
    Foundation::SignIn();
    Wiring::Provide<IAttributionSdk>(attribution);
    InstallAds();
    SvcConfigManager::Instance().ParseDto(
        {.entries = {dto::EntryDto{"advert.show.banner.enabled", "true"}}});
    SvcAdInit::Instance().Init();
    SvcInterstitialAds::Instance().OnInterstitialClosed.Add(&listener, Note("closed"));
  }

  // The reply has to be scripted before Refresh asks for it, and the short wait lets it arrive.
  template <typename Service>
  void Load(const auto& reply) {
    foundation.http().Script("", HttpReply(PruvelHelper::serialize(reply)));
    Service::Refresh();
    Advance(0.2);
  }
  // The inventory comes first. Going from level 2 to level 3 with stop-ads thus never passes
  // through a moment in which ads would be allowed.
  void SetPlayer(int level, bool stop_ads = false) {
    Load<SvcPlayerInventory>(dto::UserInventoryResponseDto{.stopAds = stop_ads});
    Load<SvcPlayerStats>(dto::UserStatsResponseDto{.level = level});
  }
  // Returns whether the request was accepted, which does not mean that an ad was displayed. The
  // check right after Show makes sure that no callback runs inside the call.
  bool ShowInterstitialAfter(double seconds) {
    clock().Advance(seconds);
    const bool started = SvcInterstitialAds::Instance().Show("Gameboard_EndTurn");
    EXPECT_THAT(outcomes, IsEmpty());
    Step(3);
    return started;
  }
  void ShowVideo() {
    const auto on = [this](const QString& what) {
      return [=, this](const RewardedInfo& info) { outcomes << what + ' ' + info.Reward.Type; };
    };
    SvcRewardedAds::Instance().ShowAd("Gifts", {1, "Jokers"}, on("earned"), on("cancelled"),
                                      Note("unavailable"));
  }
  std::function<void()> Note(const QString& what) {
    return [=, this] { outcomes << what; };
  }
  // Empties the list as it returns it, so a check sees just what came since the one before.
  QStringList OutcomesAfter(double seconds) {
    Advance(seconds);
    return std::exchange(outcomes, {});
  }
  static bool IsWaiting() { return SvcSpinner::Instance().hasSpinner("wfos"); }
  // The cast holds because InstallAds provides the placeholder SDK in these tests. The settings
  // come back by reference, so a test can change them between ads.
  static PlaceholderAdSettings& Network() {
    return static_cast<PlaceholderMediationSdk&>(Wiring::Get<IMediationSdk>()).settings();
  }

  std::shared_ptr<FakeNetworkShell> shell = FakeNetworkShell::Install();
  std::shared_ptr<RecordingAttributionSdk> attribution =
      std::make_shared<RecordingAttributionSdk>();
  RecordingAnalytics analytics;
  QObject listener;
  QStringList outcomes;
};

TEST_F(AdPolicy, UnaskedAdsNeedLevelThreeAndNoAdFreeTime) {
  // The 200 seconds count on for the cases below, as a refused request does not restart the
  // spacing. That is why the allowed case needs no further time.
  EXPECT_FALSE(ShowInterstitialAfter(200)) << "without the player's data";
  for (const auto& [level, stop_ads, allowed] :
       {std::tuple(2, false, false), {3, true, false}, {3, false, true}}) {
    SetPlayer(level, stop_ads);
    EXPECT_EQ(Shows("placeholderBanner"), allowed);
    EXPECT_EQ(ShowInterstitialAfter(0), allowed);
  }
}

TEST_F(AdPolicy, ScreensKeepExactlyTheBannersRoom) {
  SceneObject* early = Find("popups");
  KeepRoomForBanner(FindWithTag("Canvas"));
  SetPlayer(3);
  SceneObject* late = FindChild(Ui::Load(R"(Page {
      Item { id: content; objectName: "content"; anchors.fill: parent }
      Item { BannerContainerController { rectangles: [content] } } })"),
                                "content");
  Step();
  Screenshot("ad_banner");
  const QRectF banner = WorldRect(Find("placeholderBanner"));
  EXPECT_NEAR(banner.y(), 0, 0.01);
  EXPECT_NEAR(banner.height(), 150, 2);
  // One page existed before the banner and the other was loaded after it, and both have to begin
  // where the banner ends. Stop-ads gives the room back, and lifting it takes the room again.
  for (SceneObject* page : {early, late}) EXPECT_NEAR(WorldRect(page).y(), banner.height(), 0.01);

  SetPlayer(3, true);
  EXPECT_FALSE(Shows("placeholderBanner"));
  EXPECT_NEAR(WorldRect(early).y(), 0, 0.01);
  SetPlayer(3);
  EXPECT_NEAR(WorldRect(early).y(), banner.height(), 0.01);
}

TEST_F(AdPolicy, EveryBannerLoadCountsAsADisplay) {
  // Takes the recorded lines away, so a call counts just the displays since the last one.
  const auto displays = [this] {
    return std::ranges::count_if(analytics.Take(), [](const QString& line) {
      return line.startsWith("Banner(") && line.contains("Placeholder");
    });
  };
  SvcBanner::Instance().OnBannerShown.Add(&listener, [this](int) { outcomes << "room"; });
  SetPlayer(3);
  EXPECT_EQ(displays(), 1);
  Advance(PlaceholderBannerAds::kRefreshSeconds);
  EXPECT_EQ(displays(), 1) << "the refresh";
  EXPECT_THAT(OutcomesAfter(0), ElementsAre("room", "room"));

  SetPlayer(3, true);
  // The SDK reports a load although ads are stopped. It still counts as a display, but no room is
  // announced for it.
  Wiring::Get<IMediationSdk>().Banners().OnLoaded(
      "tavlin-banner", {.ad_unit = "tavlin-banner", .network_name = "Placeholder"});
  Step(2);
  EXPECT_EQ(displays(), 1) << "with stop-ads";
  EXPECT_THAT(OutcomesAfter(0), IsEmpty());
}

TEST(BannerHeight, RoundsUpToWholePixels) {
  EXPECT_EQ(DpToPixels(50, 320), 100);
  // At 160 dots per inch one dp is one pixel, so 50 * 401 / 160 = 125.3 becomes 126. A density of
  // 0 leaves the value unscaled.
  EXPECT_EQ(DpToPixels(50, 401), 126);
  EXPECT_EQ(DpToPixels(50, 0), 50);
}

TEST_F(AdPolicy, InterstitialsAreSpacedAndEndOnce) {
  SetPlayer(3);
  EXPECT_FALSE(ShowInterstitialAfter(104));
  clock().Advance(1);
  EXPECT_TRUE(SvcInterstitialAds::Instance().Show("first"));
  // A request made while another is waiting is accepted but starts no ad of its own: there is one
  // closing, and the revenue carries the placement of the first.
  EXPECT_TRUE(SvcInterstitialAds::Instance().Show("joins the first"));
  EXPECT_TRUE(IsWaiting());
  EXPECT_THAT(OutcomesAfter(1.1), IsEmpty());
  EXPECT_FALSE(IsWaiting());
  Screenshot("ad_interstitial");
  Back();
  EXPECT_THAT(OutcomesAfter(3), ElementsAre("closed"));
  EXPECT_EQ(attribution->revenues.last().placement, "first");

  // After the first ad 100 seconds are too few and one more is enough.
  EXPECT_FALSE(ShowInterstitialAfter(100));
  EXPECT_TRUE(ShowInterstitialAfter(1));
  EXPECT_TRUE(Shows("placeholderInterstitial"));
  Back();
  EXPECT_THAT(OutcomesAfter(3), ElementsAre("closed"));
  // The clock now stands before the last ad. The negative distance must not hold the next ad back.
  EXPECT_TRUE(ShowInterstitialAfter(-60)) << "a clock set back";
}

TEST_F(AdPolicy, AnInterstitialThatCannotBeShownStillEnds) {
  Network() = {.no_fill = true};
  SetPlayer(3);
  clock().Advance(200);
  for (const bool display_failure : {false, true}) {
    EXPECT_TRUE(ShowInterstitialAfter(0));
    EXPECT_FALSE(IsWaiting()) << display_failure;
    // Replaces the settings as a whole, so the second round has no no_fill any more but a display
    // that fails. That round follows within seconds, because an ad that was not shown does not
    // start the spacing.
    Network() = {.display_failure = true};
    EXPECT_THAT(OutcomesAfter(3), ElementsAre("closed")) << display_failure;
  }
}

TEST_F(AdPolicy, OnlyAVideoWatchedToTheEndEarnsItsReward) {
  ShowVideo();
  EXPECT_THAT(OutcomesAfter(2.5), IsEmpty()) << "waits for the first video to load";
  Screenshot("ad_video");
  // The video on screen is used up, so none is available until the next has loaded.
  EXPECT_FALSE(SvcRewardedAds::Instance().RewardedAvailable());
  EXPECT_THAT(OutcomesAfter(6), ElementsAre("earned Jokers"));
  EXPECT_THAT(analytics.Take(), Contains(testing::Truly([](const QString& line) {
                return line.contains("Rewarded") && line.contains("Gifts");
              })));

  ShowVideo();
  Click("closeAd");
  EXPECT_THAT(OutcomesAfter(8), ElementsAre("cancelled Jokers"));

  // A display failure ends like a closed video: cancelled, with the reward's type.
  Network().display_failure = true;
  ShowVideo();
  EXPECT_THAT(OutcomesAfter(1), ElementsAre("cancelled Jokers"));
}

TEST_F(AdPolicy, ThePlaceholderVideoRaisesItsEventsInOrder) {
  IFullScreenAds& videos = Wiring::Get<IMediationSdk>().RewardedVideos();
  for (auto [event, name] : {std::pair(&videos.OnLoaded, "loaded"),
                             {&videos.OnDisplayed, "shown"},
                             {&videos.OnRevenuePaid, "paid"},
                             {&videos.OnRewardReceived, "reward"},
                             {&videos.OnHidden, "hidden"}}) {
    event->Add(&listener, [this, name](const QString&, const Mediation::Ad&) { outcomes << name; });
  }
  EXPECT_THAT(OutcomesAfter(1), ElementsAre("loaded"));
  ShowVideo();
  // The game hears of its reward last, after the SDK has raised hidden. In the round below the
  // video is closed a second before its end: it is still paid, but without the reward event the
  // request ends as cancelled.
  EXPECT_THAT(OutcomesAfter(PlaceholderFullScreenAds::kVideoSeconds + 0.5),
              ElementsAre("shown", "paid", "reward", "hidden", "earned Jokers"));
  EXPECT_THAT(OutcomesAfter(2.5), ElementsAre("loaded"));
  ShowVideo();
  Advance(PlaceholderFullScreenAds::kVideoSeconds - 1);
  Click("closeAd");
  EXPECT_THAT(OutcomesAfter(0.5), ElementsAre("shown", "paid", "hidden", "cancelled Jokers"));
}

TEST_F(AdPolicy, WithoutAVideoTheRequestEndsAsUnavailable) {
  Network().no_fill = true;
  ShowVideo();
  // The request waits two seconds for a video: nothing yet after 1.9, unavailable by 2.1. A video
  // that loads later does not revive it.
  EXPECT_THAT(OutcomesAfter(1.9), IsEmpty());
  EXPECT_THAT(OutcomesAfter(0.2), ElementsAre("unavailable"));
  Network().no_fill = false;
  EXPECT_THAT(OutcomesAfter(5), IsEmpty());
  ASSERT_TRUE(SvcRewardedAds::Instance().RewardedAvailable());

  // The SDK claims an ad for a unit that it does not name, which the adapter cannot show.
  Wiring::Get<IMediationSdk>().RewardedVideos().OnLoaded("", {});
  // A video now counts as available but cannot be shown, and the request ends after the same two
  // seconds.
  Step();
  ShowVideo();
  EXPECT_THAT(OutcomesAfter(1.9), IsEmpty());
  EXPECT_THAT(OutcomesAfter(0.2), ElementsAre("unavailable"));
}

TEST_F(AdPolicy, RevenueReachesAnalyticsEvenWhenAttributionFails) {
  AllowExceptions();
  // Without an attribution SDK the banner's revenue cannot be passed on. The error is logged, and
  // analytics still gets the 0.004.
  Wiring::Provide<IAttributionSdk>(nullptr);
  SetPlayer(3);
  EXPECT_TRUE(Logged("Bad revenue Adjust AdUnit: tavlin-banner"));
  EXPECT_TRUE(analytics.Take().join('\n').contains("0.004"));
}

TEST_F(AdPolicy, TheSdksOwnPanelsOpenAndClose) {
  auto& ads = SvcAdInit::Instance();
  EXPECT_FALSE(ads.IsConsentFormApplicable());
  SetPlayer(3);
  EXPECT_TRUE(ads.IsConsentFormApplicable());
  ads.ShowYourConsent();
  Screenshot("ad_consent");
  Click("declineAds");
  ads.ShowDebug();
  Screenshot("ad_debugger");
  // The report reads back the choice made in the consent form just before.
  EXPECT_TRUE(Text("placeholderAdReport").contains("Consent\nno"));
  EXPECT_THAT(CutOffTexts(), IsEmpty());
  Click("closeAdReport");
  EXPECT_FALSE(Shows("placeholderAdReport"));
}

TEST_F(AdPolicy, RewardAmountsFollowTheServerAndNeverGoBelowZero) {
  using enum RewardAdsCategory;
  using Item = dto::RewardAdsItemDto;
  auto& incentive = SvcIncentive::Instance();
  EXPECT_EQ(incentive.GetAmount(GIFT_COINS), 0);
  // The later of two entries with the same name wins, so coins are 2 - 1 = 1. The name in lower
  // case is not recognised: jokers start at 0 and stay there when 1 is taken off.
  Load<SvcIncentive>(dto::ListRewardAdsResponseDto{
      .rewards = {Item{"GIFT_COINS", 5}, Item{"gift_jokers", 9}, Item{"GIFT_COINS", 2}}});
  incentive.AddAmount(GIFT_COINS, -1);
  incentive.AddAmount(GIFT_JOKERS, -1);
  EXPECT_EQ(incentive.GetAmount(GIFT_COINS), 1);
  EXPECT_EQ(incentive.GetAmount(GIFT_JOKERS), 0);
}

}  // namespace
}  // namespace tavlin::test
