#pragma once

#include "server_client/config/remote_setting.h"

namespace tavlin {

/// Everything that the game server can tune in the client. Each setting reads like a getter:
/// `SvcConfigManager::Instance().HintCost()`. Times are in seconds.
class RemoteSettings : public SettingTable {
 public:
  RemoteSettings();

  /// Only in a deployment that has its own debug switch on.
  bool DebugToolsEnabled() const;
  static constexpr int LeagueMaxLevel() { return 9; }

  // Read in the order of declaration: a setting that falls back on another comes after it.

  // Start-up, pause, ads, pictures, debug, the server clock and the game board.
  RemoteSetting<double> NetworkMaxAppPauseDurationBeforeFlush{
      this, "network.maxAppPauseDurationBeforeFlush"};
  RemoteSetting<double> PlayerStartAppPauseDuration{this, "network.playerStartAppPauseDuration"};
  RemoteSetting<double> WaitForOpeningTime{this, "advert.waitForOpening", 1};
  RemoteSetting<bool> AllowAdOnEndOfGame{this, "advert.allowAdOnEndOfGame", true};
  RemoteSetting<bool> AdvertShowBannerEnabled{this, "advert.show.banner.enabled", false};
  RemoteSetting<bool> WWWCacheImagesEnabled{this, "cache.images.enabled", true};
  RemoteSetting<int> WWWCacheSizeMax{this, "cache.images.sizeBytes", 640'000};

 private:
  RemoteSetting<bool> debug_tools_enabled_{this, "debug.tools.enabled"};

 public:
  RemoteSetting<QString> TimeSyncUrl{this, "timeSync.url"};
  RemoteSetting<double> TimeSyncTolerance{this, "timeSync.tolerance"};
  RemoteSetting<double> TimeSyncPauseDuration{this, "timeSync.pauseDuration"};
  RemoteSetting<int> TimeSyncPauseReqCount{this, "timeSync.pauseReqCount"};
  RemoteSetting<int> TimeSyncFailReqCount{this, "timeSync.failReqCount"};
  RemoteSetting<qint64> CancelPopupDelay{this, "game.cancelPopupDelay"};
  RemoteSetting<int> RatingCondition{this, "rating.condition"};
  RemoteSetting<int> RatingConditionAfterUpgrade{this, "rating.condition.after.upgrade"};
  RemoteSetting<bool> ForceLoginOnAppUpdate{this, "app.forceLoginOnVersionUpdate"};
  RemoteSetting<int> GuiPopupWarningGuestAccountFirst{this, "gui.popup.warningGuestAccount.First",
                                                      -1};
  RemoteSetting<int> GuiPopupWarningGuestAccountStep{this, "gui.popup.warningGuestAccount.Step",
                                                     -1};
  RemoteSetting<int> LimForVortexFirstWordPopup{this, "limit.Vortex.FirstWord.Popup", 3};

  // The HTTP client, and the retries and expiry of the data services.
  RemoteSetting<quint8> MaxConnectionPerServer{this, "http.maxConnectionPerServer", 2};
  RemoteSetting<bool> KeepAliveDefaultValue{this, "http.keepAliveDefaultValue", true};
  RemoteSetting<bool> IsCachingDisabled{this, "http.isCachingDisabled", false};
  RemoteSetting<double> MaxConnectionIdleTime{this, "http.maxConnectionIdleTime", 120};
  RemoteSetting<bool> IsCookiesEnabled{this, "http.isCookiesEnabled", true};
  RemoteSetting<quint32> CookieJarSize{this, "http.cookieJarSize", 1024 * 1024};
  RemoteSetting<bool> EnablePrivateBrowsing{this, "http.enablePrivateBrowsing", false};
  RemoteSetting<double> ConnectTimeout{this, "http.connectTimeout", 30};
  RemoteSetting<double> RequestTimeout{this, "http.requestTimeout", 60};
  /// A request that changes something and got no answer is tried again in the background, with
  /// its key: first after the pause, and then once in this time at most (seconds).
  RemoteSetting<double> KeyedResendPause{this, "http.keyedResendPause", 3};
  RemoteSetting<double> KeyedSettlePace{this, "http.keyedSettlePace", 60};
  /// How long, in seconds, such an act is tried before it is given up.
  RemoteSetting<double> KeyedKeepTime{this, "http.keyedKeepTime", 300};
  RemoteSetting<double> DefaultRetryMinValue{this, "retry.min", 10};
  RemoteSetting<double> DefaultRetryMaxValue{this, "retry.max", 30};
  RemoteSetting<double> PlayerInventoryRefreshTimeNotif{this, "inventory.refresh.rate.notif", 120};
  RemoteSetting<double> PlayerGamesRefreshTimeNotif{this, "games.refresh.rate.notif", 120};
  RemoteSetting<double> PlayerStatsRefreshTime{this, "stats.refresh.rate", 600};
  RemoteSetting<double> PlayerFriendsStatsRefreshTime{this, "friendsStats.refresh.rate", 600};
  RemoteSetting<double> LeagueRefreshTime{this, "league.refreshtime", 120};
  RemoteSetting<double> LeagueHistoryRefreshTime{this, "leaguehistoric.refreshtime", 120};

  // Shop, rewards, profile, chat, levels and game features. The two testing ratios are the share
  // of group "B".
  RemoteSetting<double> SpecialShopCooldown{this, "shop.special.cooldown", 86'400};
  RemoteSetting<double> SpecialShopJokersTesting{this, "shop.special.abtesting.jokers", 0.5};
  RemoteSetting<double> SpecialShopCoinsTesting{this, "shop.special.abtesting.coins", 0.5};
  RemoteSetting<double> ShopExpireDuration{this, "shop.expiration.duration", 120};
  RemoteSetting<double> NetworkStoreTimeout{this, "network.store.timeout"};
  RemoteSetting<double> IncentiveAdsRefreshDelayInSeconds{this, "incentive_ads.refresh_delay",
                                                          3600};
  RemoteSetting<double> TimeRefreshDailyBonus{this, "dailyBonus.retryTime", 60};
  RemoteSetting<bool> BlackList{this, "blacklist", true};
  RemoteSetting<bool> ChatHistoric{this, "chathistoric", false};
  RemoteSetting<int> MaxLevel{this, "Elo.MaxLevel.Server", RemoteSetting<int>::Ceiling{9}};
  RemoteSetting<int> LeaguesPoolMaxCount{this, "League.Pool.MaxPlayer", 50};
  RemoteSetting<int> RemoteAiGamesRefreshDelayInSeconds{this, "games.remoteai.refreshdelay", 5};
  RemoteSetting<double> ShowAlertPlayTimeDelayInSeconds{this, "show.alert.play.time.delay", 600};
  RemoteSetting<double> CheckBoonIncreaseTimeDelayInSeconds{this, "check.boon.increase.time.delay",
                                                            10};
  // Costs are in jokers.
  RemoteSetting<bool> IsHintEnabled{this, "game.hint.enabled", false};
  RemoteSetting<int> HintCost{this, "game.hint.cost", 0};
  RemoteSetting<int> FreeHintNbTutoShow{this, "game.free.hint.nb.tuto.show", 0};
  RemoteSetting<int> NotFreeHintNbTutoShow{this, "game.not.free.hint.nb.tuto.show", 0};
  RemoteSetting<bool> IsAutoplayEnabled{this, "game.autoplay.enabled", IsHintEnabled};
  RemoteSetting<int> AutoplayCost{this, "game.autoplay.cost", HintCost};
  RemoteSetting<int> FreeAutoplayNbTutoShow{this, "game.free.autoplay.nb.tuto.show",
                                            FreeHintNbTutoShow};
  RemoteSetting<int> NotFreeAutoplayNbTutoShow{this, "game.not.free.autoplay.nb.tuto.show", 0};
  RemoteSetting<int> FlashBetNbExplainShow{this, "flash.bet.nb.explain.show", 3};
  RemoteSetting<int> FacebookWillBeRemovedShowEvery{this, "facebook.willRemoved.count"};
};

}  // namespace tavlin
