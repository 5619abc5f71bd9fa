/*
 * Checks what the event functions hand to the analytics and attribution SDKs. The Events fixture
 * puts a recorder behind each of them, and the tests compare the text lines taken from recorded or
 * the tokens in sdk->events. Launch runs once for each test and can be called again to act as a
 * restart. The preferences and sdk then keep their contents, while recorded starts anew.
 */
#include "analytics/tavlin_events.h"

#include <gmock/gmock.h>

#include "analytics/svc_adjust.h"
#include "analytics/svc_firebase_analytics.h"
#include "engine/core/wiring.h"
#include "foundation/config/config_manager.h"
#include "foundation/preferences/user_preference_service.h"
#include "protocol/dto/inventory.h"
#include "support/fake_platform.h"
#include "support/recording_analytics.h"

namespace tavlin::test {
namespace {

using testing::ElementsAre;
using E = TavlinEvents;

// Sets up neither a platform nor a recorder. There is nothing to compare: the test passes if the
// calls return.
TEST(EventsWithoutAnalytics, AreHarmless) {
  Sandbox sandbox;
  E::EnterOnLogin();
  E::SimpleLogin();
  E::GameFinished();
  SvcFirebaseAnalytics::Instance().SetUserInventory({});
}

struct Events : testing::Test {
  Events() { Launch(); }

  void Launch() {
    platform.Relaunch();
    UserPreferenceService::RegisterDefault();
    Wiring::Provide<IAttributionSdk>(sdk);
    // emplace destroys the old recorder before it builds the new one, so the two do not overlap.
    recorded.emplace();
  }

  // The order of these fields matters: platform is built from sandbox, and recorded, being last,
  // is destroyed first.
  Sandbox sandbox;
  FakePlatform platform{sandbox};
  std::shared_ptr<RecordingAttributionSdk> sdk = std::make_shared<RecordingAttributionSdk>();
  std::optional<RecordingAnalytics> recorded;
};

TEST_F(Events, BuildTheirNamesAndParameters) {
  // Registration splits its id into pieces of 100 characters and sends at most two. Of a + b +
  // "lost", 204 characters long, the last four are dropped.
  const QString a(100, 'a');
  const QString b(100, 'b');
  auto& wrapper = SvcFirebaseAnalytics::Instance();
  // The calls are stored here and run one by one in the loop. Some cases differ only in how they
  // treat empty values: TrackLeagueError still sends an empty error_data, while the banner leaves
  // its empty argument out. A screen name is cut at "(Clone)", even if nothing is left before it.
  const std::pair<std::function<void()>, QString> cases[] = {
      {[] { E::OptionSounds(false); }, "navigation(current_screen: Options, action: SoundsOFF)"},
      {[] { E::Bet(250); }, "navigation(current_screen: Bet, action: Bet250)"},
      {[] { E::Shop("Gameboard"); }, "navigation(current_screen: Shop, origin_screen: Gameboard)"},
      {[] { E::ShopFromInventory(ProductContentType::COINS); },
       "navigation(current_screen: Inventory, action: COINS)"},
      {[] { E::OptionChangeLanguage("fr"); },
       "navigation(current_screen: Options, action: ChangeLanguage, origin_screen: fr)"},
      {[] { E::GiftsShow("Panel(Clone)x"); }, "navigation(current_screen: Panel, action: Gifts)"},
      {[] { E::GiftsShow("(Clone)"); }, "navigation(current_screen: , action: Gifts)"},
      {[] { E::GiftsAskVideo(RewardAdsCategory::HELP_COINS_OR_JOKERS); },
       "navigation(current_screen: Gifts, action: AskVideoJokers)"},
      {[] { E::TrackShopError(TrackingErrorCode::ERROR_SHOP_GET_PRODUCT_LIST); },
       "~custom_error(context: Shop, error_code: ERROR_SHOP_GET_PRODUCT_LIST)"},
      {[] { E::TrackLeagueError(TrackingErrorCode::ERROR_LEAGUE_COLOR, ""); },
       "~custom_error(context: Leagues, error_code: ERROR_LEAGUE_COLOR, error_data: )"},
      {[&] { E::Registration(a); }, "~application_register(registration_id_1: " + a + ")"},
      {[&] { E::Registration(a + b + "lost"); },
       "~application_register(registration_id_1: " + a + ", registration_id_2: " + b + ")"},
      {[] { E::GoogleLogin("secret"); }, "Login google"},
      {[&] { wrapper.TrackAdvertisingBanner("X", ""); }, "Banner(ad_network: X)"},
      {[&] { wrapper.TrackAdvertisingRewarded(std::nullopt, "", "gift"); }, "Rewarded gift()"},
  };
  for (const auto& [call, line] : cases) {
    call();
    // Each call must leave exactly one line. Take also empties the recorder, so lines do not pile
    // up from case to case.
    EXPECT_THAT(recorded->Take(), ElementsAre(line));
  }
}

TEST_F(Events, TheInventoryBecomesThreeProperties) {
  auto& wrapper = SvcFirebaseAnalytics::Instance();
  // With both fields set, stopAds decides and StopPub is 1. A stopAdsUntil alone gives 2 below,
  // and neither gives 0.
  wrapper.SetUserInventory({.jokerCount = 2, .coinsCount = 5, .stopAds = true, .stopAdsUntil = 9});
  EXPECT_THAT(recorded->Take(),
              ElementsAre("StockCoins=5", "Custom=stock_jokers: 2L", "StopPub=1"));
  wrapper.SetUserInventory({.stopAdsUntil = 9});
  EXPECT_EQ(recorded->Take().last(), "StopPub=2");
  wrapper.SetUserInventory({});
  EXPECT_EQ(recorded->Take().last(), "StopPub=0");
}

TEST_F(Events, MilestonesGoOutOncePerInstallation) {
  E::GameCreated();
  E::FacebookLogin("id");
  Launch();
  E::GameJoined();
  E::FacebookLogin("id");
  // The first launch sends game01, fbook1 and fbook0. After the restart GameJoined adds nothing,
  // because GameCreated has used up their shared milestone, and FacebookLogin repeats only fbook0.
  EXPECT_THAT(sdk->events, ElementsAre("game01", "fbook1", "fbook0", "fbook0"));

  QStringList milestones;
  for (int game = 1; game <= 26; ++game) {
    // Cleared for each game, so that a token is paired with the game that set it off.
    sdk->events.clear();
    E::GameFinished();
    for (const QString& token : sdk->events) milestones << Format("{0} {1}", game, token);
  }
  EXPECT_THAT(milestones, ElementsAre("1 done01", "5 done05", "25 done25"));
  // The count goes on after the last milestone at 25.
  EXPECT_EQ(platform.preferences().GetInt("AdjGameEvt"), 26);
}

TEST_F(Events, AttributionFollowsTheEnvironmentAndTheLogin) {
  SvcAdjust& adjust = SvcAdjust::Instance();
  adjust.Init();
  EXPECT_EQ(sdk->config.log_level, AdjustLogLevel::Suppress);
  ConfigManager::Override("ADJUST_ENVIRONMENT_USE_SANDBOX", "true");
  // The override reaches the SDK's configuration through another Init.
  adjust.Init();
  EXPECT_EQ(sdk->config.environment, AdjustEnvironment::Sandbox);
  EXPECT_EQ(sdk->config.log_level, AdjustLogLevel::Verbose);

  adjust.Login("7");
  EXPECT_THAT(sdk->parameters.values(), ElementsAre("7", ConfigManager::BUNDLE_VERSION()));
  adjust.Logout();
  // Logout has to clear what Login set, or later events would still carry the id of the player who
  // left.
  EXPECT_TRUE(sdk->parameters.isEmpty());
}

}  // namespace
}  // namespace tavlin::test
