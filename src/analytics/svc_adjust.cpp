/*
 * Passes attribution calls on to the SDK that the wiring provides; without one, initialization,
 * login, logout and tracking do nothing. One-time events are remembered in the user preferences,
 * under a key made from their token.
 */
#include "analytics/svc_adjust.h"

#include <QUrl>

#include "engine/core/log.h"
#include "engine/core/wiring.h"
#include "foundation/config/config_manager.h"
#include "foundation/preferences/user_preference_service.h"
#include "platform/attribution/attribution_sdk.h"

namespace tavlin {
namespace {

IAttributionSdk* Sdk() { return Wiring::Find<IAttributionSdk>(); }

}  // namespace

SvcAdjust& SvcAdjust::Instance() { return Global<SvcAdjust>(); }

UserPreferenceService& SvcAdjust::UserPrefsServices() {
  return *ServiceRepository::GetService<UserPreferenceService>();
}

void SvcAdjust::Init() {
  if (!Sdk()) return;
  const bool sandbox = ConfigManager::ADJUST_ENVIRONMENT_USE_SANDBOX();
  Sdk()->InitSdk({
      .app_token = ConfigManager::ADJUST_TOKEN(),
      .environment = sandbox ? AdjustEnvironment::Sandbox : AdjustEnvironment::Production,
      .allow_suppress_log_level = !sandbox,
      .log_level = sandbox ? AdjustLogLevel::Verbose : AdjustLogLevel::Suppress,
      .sending_in_background = true,
      .deferred_deeplink_opening = false,
  });
}

void SvcAdjust::Login(const QString& uid) {
  if (!Sdk()) return;
  Sdk()->AddGlobalCallbackParameter("uid", uid);
  Sdk()->AddGlobalCallbackParameter("version", ConfigManager::BUNDLE_VERSION());
}

void SvcAdjust::Logout() {
  if (Sdk()) Sdk()->RemoveGlobalCallbackParameters();
}

void SvcAdjust::GetAdid(std::function<void(const QString& adid)> callback) {
  // Without an SDK the callback is not called at all.
  if (Sdk()) Sdk()->GetAdid(std::move(callback));
}

// The first token is ignored; the SDK gets only the Android one.
void SvcAdjust::trackEvent(const QString&, const QString& eventTokenAndroid) {
  if (Sdk()) Sdk()->TrackEvent(eventTokenAndroid);
}

void SvcAdjust::trackOneTimeEvent(const QString& eventTokenIos, const QString& eventTokenAndroid) {
  const QString marker = "adjTok_" + eventTokenAndroid;
  // The SDK is checked first, so that no marker is saved for an event that could not be passed on,
  // and a later call can still send it.
  if (!Sdk() || UserPrefsServices().LoadValue(marker)) return;
  trackEvent(eventTokenIos, eventTokenAndroid);
  UserPrefsServices().SaveValue(marker, "ok");
}

void SvcAdjust::OnDeferredDeeplink(const QString& url) { Log::Info("Deeplink URL: {0}", url); }

QString SvcAdjust::InviteLink(const QString& friendCode) {
  // Encoding keeps characters of the code from being read as part of the query: "a&b" becomes
  // "a%26b".
  return ConfigManager::Config().GetString("ADJUST_INVITE_URL") +
         "?label=" + QUrl::toPercentEncoding(friendCode);
}

}  // namespace tavlin
