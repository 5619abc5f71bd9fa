/*
 * Tests how settings from the server are fetched, parsed and turned into values, and how A/B
 * groups are drawn. Most tests call Configure with a set of texts and then read the typed getters
 * of the shared SvcConfigManager. The fetch tests script the server's replies instead and compare
 * the recorded order of popups and events. What one set leaves behind for the next is part of what
 * is checked, so the order of the calls matters.
 */
#include "foundation/config/config_manager.h"
#include "server_client/config/svc_ab_testing.h"
#include "server_client/config/svc_config_options.h"
#include "server_client/data_services_fixture.h"

namespace tavlin::test {
namespace {

using testing::ElementsAre;

struct RemoteConfig : DataServicesTest {
  SvcConfigManager& config = SvcConfigManager::Instance();
};

template <typename T>
void ExpectReads(std::initializer_list<std::pair<const char*, std::optional<T>>> cases) {
  for (const auto& [text, expected] : cases) {
    // New for each text, so no value carries over. An expected {} means that the text must be
    // refused, not read as zero.
    RemoteProperties properties;
    properties.Add("key", text);
    EXPECT_EQ(properties.TryGetProperty<T>("key"), expected) << text;
  }
}

TEST_F(RemoteConfig, ReadsOnlyTextsThatFitTheType) {
  ExpectReads<bool>({{"TRUE", true}, {" false ", false}, {"yes", {}}, {"1", {}}});
  // Spaces around the number and a plus sign are accepted. 2147483648 is one more than an int
  // holds.
  ExpectReads<int>(
      {{" +7 ", 7}, {"-3", -3}, {"2147483648", {}}, {"1.5", {}}, {"0x10", {}}, {"", {}}});
  ExpectReads<quint8>({{"255", 255}, {"256", {}}});
  ExpectReads<quint32>({{"4294967295", 4294967295U}, {"-1", {}}});
  // A comma may group digits before the decimal point but not after it, and a result that
  // overflows is refused.
  ExpectReads<double>({{"0.3", 0.3},
                       {" -1,200.5 ", -1200.5},
                       {"2e3", 2000},
                       {".5", 0.5},
                       {"1.2,5", {}},
                       {"nan", {}},
                       {"1e999", {}}});
  EXPECT_TRUE(Logged("SvcConfigManager: Parsing Error for property 'key'."));
}

TEST_F(RemoteConfig, EachSettingFallsBackInItsOwnWay) {
  Configure({{"retry.min", "15"},
             {"timeSync.tolerance", "2"},
             {"game.hint.cost", "2"},
             {"cache.images.enabled", "false"},
             {"Elo.MaxLevel.Server", "12"}});
  EXPECT_EQ(config.TimeSyncTolerance(), 2);
  // No autoplay cost is set, so the hint cost of 2 applies.
  EXPECT_EQ(config.AutoplayCost(), 2);
  EXPECT_EQ(config.MaxLevel(), 9);

  Configure(
      {{"game.autoplay.cost", "5"}, {"cache.images.enabled", "yes"}, {"Elo.MaxLevel.Server", "7"}});
  // The new set lacks retry.min, and the old 15 stays. The tolerance, also missing, drops to 0
  // instead. The unreadable "yes" leaves the image cache at its earlier false.
  EXPECT_EQ(config.DefaultRetryMinValue(), 15);
  EXPECT_EQ(config.TimeSyncTolerance(), 0);
  EXPECT_EQ(config.AutoplayCost(), 5);
  EXPECT_FALSE(config.WWWCacheImagesEnabled());

  Configure({{"Elo.MaxLevel.Server", "9"}});
  EXPECT_EQ(config.AutoplayCost(), 2);
  // The level goes down but not up again: 12 gave 9, 7 gave 7, and 9 now leaves it at 7.
  EXPECT_EQ(config.MaxLevel(), 7);
}

TEST_F(RemoteConfig, ReadsTheKeysInTheOrderOfItsTable) {
  // Every value is unreadable, so each read logs a warning that names its key. The keys are given
  // in another order than the one expected below.
  Configure({{"facebook.willRemoved.count", "x"},
             {"retry.min", "x"},
             {"debug.tools.enabled", "x"},
             {"app.forceLoginOnVersionUpdate", "x"},
             {"network.playerStartAppPauseDuration", "x"}});
  QStringList keys;
  for (const QString& line : LogLines(Log::Level::kWarning).filter("Parsing Error")) {
    // Takes the text between the first two single quotes, which is the key.
    keys << line.section('\'', 1, 1);
  }
  EXPECT_THAT(keys, ElementsAre("network.playerStartAppPauseDuration", "debug.tools.enabled",
                                "app.forceLoginOnVersionUpdate", "retry.min",
                                "facebook.willRemoved.count"));
}

TEST_F(RemoteConfig, DebugToolsNeedTheServerAndTheDeployment) {
  ConfigManager::Override("DEBUG_ENABLED", "true");
  EXPECT_FALSE(config.DebugToolsEnabled());
  Configure({{"debug.tools.enabled", "true"}});
  EXPECT_TRUE(config.DebugToolsEnabled());
  // The override takes effect at once, without a new set from the server.
  ConfigManager::Override("DEBUG_ENABLED", "false");
  EXPECT_FALSE(config.DebugToolsEnabled());
}

TEST_F(RemoteConfig, AFailedFetchIsRepeatedOnResumeAndFromItsPopup) {
  NoteEvent(config.OnConfigChanged, "changed");
  Refuse("/settings/global", "UK0000");
  config.Init();
  Step();
  // Resuming repeats the fetch because none has succeeded yet, so a second popup is shown.
  config.OnApplicationPause(false);
  Step();
  EXPECT_FALSE(config.Initialized());
  EXPECT_THAT(TakeCalls(), ElementsAre("show GetConfigError", "show GetConfigError"));

  ServeWithNullEntry(
      "/settings/global",
      dto::PropertiesDto{.entries = {dto::EntryDto{}, dto::EntryDto{"http.connectTimeout", "3"}},
                         .version = "v7"});
  shell->button();
  Step();
  EXPECT_THAT(TakeCalls(), ElementsAre("close GetConfigError", "changed"));
  EXPECT_TRUE(config.Initialized());
  EXPECT_EQ(config.Version(), "v7");
  EXPECT_EQ(http.settings().connect_timeout, 3);

  config.OnApplicationPause(false);
  // Two refused requests and one good one. Once initialised, resuming sends nothing more.
  EXPECT_EQ(http.Count(), 3);
}

TEST_F(RemoteConfig, OptionsAreLoadedAnewForEachAsk) {
  Serve("/settings/config/options", dto::ConfigOptionsDto{.showRecovery = true});
  auto& options = SvcConfigOptions::Instance();
  for (int ask = 0; ask < 2; ++ask) {
    options.GetDataNowOrLater(Note("ready"));
    // Lets the reply arrive before the next ask, which sends its own request although data is
    // already held.
    Step();
  }
  EXPECT_EQ(http.Count(), 2);
  EXPECT_THAT(TakeCalls(), ElementsAre("ready", "ready"));
  EXPECT_TRUE(options.Data()->showRecovery);
  options.RemoveData();
  EXPECT_FALSE(options.Data());
}

TEST_F(RemoteConfig, TheRatioIsTheShareOfGroupBAndADrawIsKept) {
  const auto& groups = SvcABTesting::Instance();
  EXPECT_EQ(groups.GetABForTarget("key", 0), "A");
  EXPECT_EQ(groups.GetABForTarget("key", 1), "B");
  // Ratios of 0 and 1 leave nothing to chance, so no draw is stored.
  EXPECT_FALSE(platform.preferences().HasKey("key"));

  int in_b = 0;
  for (int install = 0; install < 1000; ++install) {
    const QString group = groups.GetABForTarget(ToText(install), 0.3);
    // A ratio of 0.9 would move many keys to B if the first draw were not kept.
    ASSERT_EQ(groups.GetABForTarget(ToText(install), 0.9), group);
    in_b += group == "B";
  }
  // With 1000 draws at 0.3 the standard deviation is about 14.5, so 60 is roughly four of them and
  // a chance failure is very rare.
  EXPECT_NEAR(in_b, 300, 60);
}

}  // namespace
}  // namespace tavlin::test
