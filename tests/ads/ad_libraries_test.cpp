// The controllers, the adapter and the configuration together, down to the calls that the SDK gets.
#include <gmock/gmock.h>

#include "ads/ads_installer.h"
#include "ads/fake_mediation_sdk.h"
#include "ads/mediation/app_lovin_converter.h"
#include "support/fake_platform.h"
#include "support/stream_recorder.h"

namespace tavlin::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Category = DeviceCapability::Category;
using Mediation::ErrorCode;

const Mediation::Ad kVideo{.ad_unit = "video", .network_name = "Net"};
const Mediation::Ad kInterstitial{.ad_unit = "inter", .network_name = "Net"};

// Puts the fake SDK under the real adapter and drives it from both ends. Tests make requests
// through game, raise the SDK's events on sdk, and read the calls that reached it as short texts.
class AdLibraries : public testing::Test, public Sandbox {
 protected:
  // The fake does not finish its start by itself, so OnInitialized is raised here. Calls that
  // follow from it are left for the test's next look at Calls.
  void StartSdk() {
    ads.adapter.initialization.InitializeAds(false);
    EXPECT_THAT(Calls(), ElementsAre("start banner,inter,video"));
    sdk.OnInitialized({});
  }
  // Lets time run in small steps so that pending work gets done, then takes the recorded calls
  // away. The next look therefore starts from an empty list.
  QStringList Calls(double after_seconds = 0.1) {
    Advance(after_seconds, 0.02);
    return sdk.Take();
  }
  // Looks every tenth of a second and cuts the result to whole seconds, so a wait of 1 that is
  // noticed slightly late still counts as 1. It gives up after 100 seconds, which leaves room for
  // the longest wait of 64. The call that ends the wait is used up.
  int SecondsUntilNextCall() {
    const double start = Time::GameTime();
    while (Calls().isEmpty() && Time::GameTime() < start + 100) {
    }
    return static_cast<int>(Time::GameTime() - start);
  }
  // Failed loads wait 1 second, then twice as long each time up to 64, and a successful load takes
  // the wait back to 1. After an ad was hidden or failed to display, the wait is 2 seconds and
  // does not double.
  void ExpectBackOff(IFullScreenAds& format, const Mediation::Ad& ad) {
    for (const int seconds : {1, 2, 4, 8, 16, 32, 64, 64}) {
      format.OnLoadFailed(ad.ad_unit, {});
      EXPECT_EQ(SecondsUntilNextCall(), seconds);
    }
    format.OnLoaded(ad.ad_unit, ad);
    format.OnLoadFailed(ad.ad_unit, {});
    EXPECT_EQ(SecondsUntilNextCall(), 1);

    format.OnHidden(ad.ad_unit, ad);
    EXPECT_THAT(Calls(1), IsEmpty());
    format.OnHidden(ad.ad_unit, ad);
    EXPECT_EQ(SecondsUntilNextCall(), 2) << "the newer wait replaces the older";
    format.OnDisplayFailed(ad.ad_unit, {}, ad);
    EXPECT_EQ(SecondsUntilNextCall(), 2);
  }

  FakePlatform platform{*this};
  FakeMediationSdk sdk;
  // Members are built in the order of their declaration: sdk has to come before ads, which is
  // built on it, and the two references into ads have to come after.
  AdsInstaller ads{sdk, {.Android = {"banner", "inter", "video"}}, ":/assets/config", "Slate"};
  AdServicesInstaller& game = ads.services;
  AppLovinConfig& config = ads.app_lovin_config;
};

TEST_F(AdLibraries, TheDeviceCategoryLimitsTheAdUnits) {
  const auto calls_for = [this](Category category, const QString& video_unit) {
    AppLovinConfig limited(sdk, {.Android = {"banner", "inter", video_unit}});
    limited.InitializeAds(category);
    limited.LoadBanner({}, IAdConfig::BannerFormat::Format728X90);
    limited.LoadInterstitial();
    limited.LoadRewarded();
    return sdk.Take().join(';');
  };
  // The rewarded unit has no id, so it is missing from the start call and LoadRewarded makes no
  // call. A device category drops units in the same way, and Excluded starts the SDK with none at
  // all.
  EXPECT_EQ(calls_for(Category::Other, ""), "start banner,inter;create at 0;width 768;load inter");
  EXPECT_EQ(calls_for(Category::NoBanner, "video"), "start inter,video;load inter;load video");
  EXPECT_EQ(calls_for(Category::Excluded, "video"), "start ");
}

TEST_F(AdLibraries, StartsOnceAndForwardsOnlyDigestsOfChangedIds) {
  auto& service = ads.adapter.initialization;
  StartSdk();
  service.InitializeAds(true);
  EXPECT_THAT(Calls(), IsEmpty());
  // The id goes out as a digest behind a prefix, and giving the same id again sends nothing more.
  service.SetAdId("abc");
  service.SetAdId("abc");
  EXPECT_THAT(
      sdk.user_ids,
      ElementsAre("", "_-_ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"));
  // The recorder subscribes after the start is over and still gets one value, so the stream hands
  // its value to latecomers.
  EXPECT_EQ(StreamRecorder(service.InitializedStream()).values.size(), 1);
}

TEST_F(AdLibraries, APartnerCanHoldBackALoad) {
  // Keeps the callback instead of calling it, so the test decides when the load may go on. Until
  // then the state already reads Loading, though the SDK has heard nothing.
  struct Partner : ExternalPartnerConfig {
    void RequestInterstitial(const QString&, Done on_done) override { done = on_done; }
    Done done;
  };
  const auto partner = std::make_shared<Partner>();
  AppLovinConfig hooked(sdk, {.Android = {"", "inter", ""}, .externalPartnerConfig = partner});
  hooked.LoadInterstitial();
  EXPECT_EQ(hooked.GetInterstitialState().ToString(), "Loading");
  EXPECT_THAT(sdk.Take(), IsEmpty());
  partner->done();
  EXPECT_THAT(sdk.Take(), ElementsAre("load inter"));
}

TEST_F(AdLibraries, ConsentNeedsGdprAndOpensOneFormAtATime) {
  AllowExceptions();
  config.UpdateConsent();
  EXPECT_TRUE(Logged("you must initialize the sdk first"));
  sdk.configuration = {Mediation::Geography::Other};
  config.UpdateConsent();
  EXPECT_TRUE(Logged("not in a GDPR country"));

  sdk.configuration = {Mediation::Geography::Gdpr};
  // A form that has not answered blocks the next one for 10 seconds: 9 seconds after the first
  // there is still one form, and one second later a second opens.
  for (const auto& [seconds, flows] : {std::pair(0, 1), {9, 1}, {1, 2}}) {
    clock().Advance(seconds);
    config.UpdateConsent();
    EXPECT_EQ(sdk.consent_flows.size(), flows);
  }
  // An answer lifts the block at once, even when it is an error: the third form opens without any
  // time passing.
  sdk.consent_flows.last()("offline");
  EXPECT_TRUE(Logged("Cmp Error offline"));
  config.UpdateConsent();
  EXPECT_EQ(sdk.consent_flows.size(), 3);
}

TEST_F(AdLibraries, KeepsAVideoLoadedWithBackOff) {
  game.rewarded.Enable(true);
  game.rewarded.Enable(true);
  ads.adapter.rewarded.Fetch();
  StartSdk();
  // Two Enable calls and a Fetch before the start come down to one load once the SDK is ready.
  EXPECT_THAT(Calls(), ElementsAre("load video"));
  ExpectBackOff(sdk.videos, kVideo);

  sdk.videos.OnLoadFailed("video", {ErrorCode::NoFill});
  EXPECT_EQ(config.GetRewardedState().ToString(), "LoadError NoFill ");
  game.rewarded.Enable(false);
  EXPECT_THAT(Calls(5), IsEmpty());
  game.rewarded.Enable(true);
  // The last failure in ExpectBackOff waited 1 second and the NoFill one 2, which ran out while
  // the format was disabled. This third failure in a row therefore waits 4.
  sdk.videos.OnLoadFailed("video", {});
  EXPECT_EQ(SecondsUntilNextCall(), 4) << "a wait that ended while disabled still counts";
}

TEST_F(AdLibraries, KeepsAnInterstitialLoadedWhileEnabled) {
  StartSdk();
  EXPECT_THAT(Calls(), IsEmpty());
  game.interstitial.Enable(true);
  game.interstitial.Enable(true);
  EXPECT_THAT(Calls(), ElementsAre("load inter"));
  ExpectBackOff(sdk.interstitials, kInterstitial);

  sdk.interstitials.OnLoaded("inter", kInterstitial);
  Step();
  EXPECT_TRUE(game.interstitial.IsAdReadyToShow());
  const StreamRecorder<AdInterstitialInfo> skipped(ads.adapter.interstitial_events.skipped);
  game.interstitial.Enable(false);
  game.interstitial.Show("off");
  // Enabling again starts a new load, so the ad that was ready before is not shown. Both requests
  // are skipped, and the single load is all that the SDK gets.
  game.interstitial.Enable(true);
  game.interstitial.Show("loading");
  EXPECT_EQ(skipped.values.size(), 2);
  EXPECT_THAT(Calls(), ElementsAre("load inter"));
}

TEST_F(AdLibraries, AVideoShowWithoutAnAdIsDroppedAndOneThatThrowsIsSkipped) {
  AllowExceptions();
  const StreamRecorder<AdRewardedInfo> skipped(ads.adapter.rewarded_events.skipped);
  // Before any ad is loaded, a request leaves no trace: no call to the SDK and no skipped event.
  // The later one finds an ad, but the SDK throws, and that is reported as skipped.
  game.rewarded.Show("early", {});
  EXPECT_THAT(Calls(), IsEmpty());
  EXPECT_THAT(skipped.values, IsEmpty());

  sdk.videos.OnLoaded("video", kVideo);
  Step();
  sdk.videos.broken = true;
  game.rewarded.Show("Gifts", {});
  EXPECT_EQ(skipped.values.at(0).AdUnit, "video");
}

TEST_F(AdLibraries, TiesTheFirstResultToTheLatestRequest) {
  const StreamRecorder completed(game.rewarded_results.completed);
  const StreamRecorder hidden(game.rewarded_results.hidden);
  const auto watch = [this] {
    sdk.videos.OnRewardReceived("video", kVideo);
    sdk.videos.OnHidden("video", kVideo);
    Step();
  };
  sdk.videos.OnLoaded("video", kVideo);
  // Nothing has been requested yet, so these events give neither a result nor a warning.
  watch();
  game.rewarded.Show("older", {});
  game.rewarded.Show("newer", {1, "Jokers"});
  watch();
  EXPECT_THAT(LogLines(Log::Level::kWarning), IsEmpty());
  // The request was answered by the watch before. The same events again add no second result, just
  // one warning.
  watch();

  for (const auto* results : {&completed.values, &hidden.values}) {
    ASSERT_EQ(results->size(), 1);
    // The hash of the result is the one that the SDK got as custom data with the show call.
    EXPECT_EQ(results->front().ToString(),
              "AdUnit: video, Placement: newer, Hash: " + sdk.videos.custom_data +
                  ", Reward: Amount: 1, Type: Jokers, AdInfo: AdNetwork: Net, NetworkPlacement: , "
                  "Placement: , CreativeIdentifier: , WaterfallInfo: HasValue: False");
  }
  EXPECT_EQ(LogLines(Log::Level::kWarning).size(), 1);
  EXPECT_TRUE(
      Logged("Multiple Ad.Rewarded.AdRewardedInfo callback for a request HasValue: True, "
             "Placement: newer, Reward: Amount: 1, Type: Jokers, Id: 1"));
}

TEST_F(AdLibraries, AnInterstitialThatFailsToDisplayEndsWithItsError) {
  const StreamRecorder hidden(game.interstitial_results.hidden);
  const StreamRecorder errors(game.interstitial_results.error);
  const QString hash = game.interstitial.Show("EndTurn");
  sdk.interstitials.OnDisplayFailed("inter", {static_cast<ErrorCode>(77), "broken"}, kInterstitial);
  Step();
  ASSERT_EQ(hidden.values.size(), 1);
  EXPECT_EQ(hidden.values[0].Hash, hash);
  // The failed display arrives as a hidden result that carries the error, and the error stream
  // stays silent, so the request ends once. The number 77 survives the way through the adapter.
  EXPECT_EQ(hidden.values[0].ErrorInfo.ErrorDescription, "broken");
  EXPECT_EQ(hidden.values[0].ErrorInfo.ErrorCode, 77);
  EXPECT_THAT(errors.values, IsEmpty());
}

TEST_F(AdLibraries, TheBannerGetsOnlyTheCallsThatChangeIt) {
  using enum Ad::Position;
  auto& banner = game.banner;
  banner.Hide();
  banner.Show(Bottom, {});
  StartSdk();
  EXPECT_THAT(Calls(), IsEmpty());

  // The steps build on each other, and an empty text means that no call is made. Bottom arrives as
  // 7 and Top as 1. Moving to the top without a colour sends the move alone. Switching off the
  // refresh is held back until the banner has loaded.
  const std::pair<std::function<void()>, const char*> steps[] = {
      {[&] { banner.Enable(true); }, "create at 7;show"},
      {[&] { banner.Show(Bottom, {}); }, ""},
      {[&] { banner.Show(Bottom, Qt::red); }, "#ff0000"},
      {[&] { banner.Show(Top, {}); }, "move to 1"},
      {[&] { banner.Enable(false); }, "hide"},
      {[&] { banner.Enable(true); }, "show"},
      {[&] { banner.HideImmediate(); }, "hide"},
      {[&] { banner.Show(Top, {}); }, ""},
      {[&] { banner.SetAutoRefreshEnabled(false); }, ""},
      {[&] { sdk.banners.OnLoaded("banner", {.ad_unit = "banner"}); }, "no refresh"},
  };
  for (const auto& [act, calls] : steps) {
    act();
    EXPECT_EQ(Calls().join(';'), calls);
  }
}

TEST_F(AdLibraries, OnlyTheLatestBannerRequestWaitsForTheSdk) {
  const StreamRecorder loaded(ads.adapter.banner_events.loaded);
  game.banner.Enable(true);
  game.banner.Show(Ad::Position::Top, {});
  game.banner.Hide();
  StartSdk();
  sdk.banners.OnLoaded("banner", {});
  // Hide came last and has replaced the Show: the banner is created at 7 and not at the requested
  // top, which would be 1.
  EXPECT_THAT(Calls(), ElementsAre("create at 7", "hide"));
  EXPECT_EQ(loaded.values.at(0).HeightInDp(), 56);
}

TEST_F(AdLibraries, ABannerSizeWithoutAFormatEndsTheBanner) {
  AllowExceptions();
  StartSdk();
  game.banner.DefineSize(Ad::Size::Banner300X250);
  game.banner.Enable(true);
  game.banner.Show(Ad::Position::Top, {});
  Advance(0.1);
  // The first size stays fixed: this second one is logged and refused, and the Show after it makes
  // no call.
  game.banner.DefineSize(Ad::Size::Banner320X50);
  game.banner.Show(Ad::Position::Bottom, {});
  EXPECT_THAT(Calls(), IsEmpty());
  EXPECT_TRUE(Logged("Argument out of range: position"));
  EXPECT_TRUE(Logged("Define size more than once"));
}

TEST_F(AdLibraries, RevenueFromAnotherThreadArrivesOnTheMainOne) {
  const StreamRecorder paid(ads.adapter.impressions);
  // After join the event has certainly been raised, so the empty list that follows proves that it
  // is queued. The next Step on the main thread delivers it.
  std::thread([this] { sdk.OnMRecRevenuePaid("", {.ad_unit = "box", .revenue = 0.5}); }).join();
  EXPECT_THAT(paid.values, IsEmpty());
  Step();
  EXPECT_EQ(paid.values.at(0).ToString(),
            "AdUnit: box, AdFormat: mrec,NetworkName: , NetworkPlacement: , Placement: , "
            "CreativeIdentifier: , Revenue: 0.5, Precision: ");
}

TEST(AdConverter, CountsTheNetworksThatWereTried) {
  using enum Mediation::LoadState;
  // Of the three networks the one that was not attempted is left out, which gives a length of 2,
  // and the loaded one makes FoundAd true. The code 77 is written as its number.
  const Mediation::Failure failure{
      .code = static_cast<ErrorCode>(77),
      .waterfall = {{"Default Waterfall", "Control", {NotAttempted, Loaded, FailedToLoad}, 12}}};
  const auto error = AppLovinConverter::CreateAdBannerError("banner", failure);
  EXPECT_EQ(error.AdInfo.WaterfallInfo.ToString(),
            "Name: , TestName: , FoundAd: True, LatencyMillis: 12, Length: 2");
  EXPECT_EQ(error.CodeString, "77");
}

}  // namespace
}  // namespace tavlin::test
