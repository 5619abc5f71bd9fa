/*
 * Wires the event logger with its parameter pool and the collector addresses, all taken from the
 * settings as they stand at the call. The game's analytics service and the wiring get the same
 * logger and pool, so events take one path whichever way a caller reaches it.
 */
#include "app/install_analytics.h"

#include "analytics/firebase_app_stream.h"
#include "analytics/library/event_logger_builder.h"
#include "analytics/svc_firebase_analytics.h"
#include "analytics/tavlin_events.h"
#include "foundation/colors/gui_colors.h"
#include "foundation/config/config_manager.h"
#include "foundation/streams/injection_extensions.h"

namespace tavlin {
namespace {

// Drops one slash at the end, no more: "a/b/" gives "a/b", and "a//" gives "a/". An empty setting
// stays empty.
QString BaseUrl(const QString& setting) {
  const QString url = ConfigManager::Config().GetString(setting);
  return url.endsWith('/') ? url.chopped(1) : url;
}

class LeagueColorErrorTracker final : public ILeagueColorErrorTracker {
  void TrackLeagueColorError(const QString& level) override {
    TavlinEvents::TrackLeagueError(TrackingErrorCode::ERROR_LEAGUE_COLOR, level);
  }
};

}  // namespace

void InstallAnalytics() {
  using namespace analytics;

  InjectionExtensions::Bind<IFirebaseAppStream, FirebaseAppStream>();

  Wiring::ProvideDefault<Deployment, Deployment>(ConfigManager::BUNDLE_IDENTIFIER(),
                                                 BaseUrl("ANALYTICS_COLLECTOR_URL"),
                                                 BaseUrl("ANALYTICS_DEVELOPMENT_COLLECTOR_URL"));
  const auto logger = EventLoggerBuilder::Build(
      ConfigManager::Config().GetString("ANALYTICS_API_KEY"), /*isProductionMode=*/true);
  const auto pool = std::make_shared<ParameterListPool>();
  Wiring::Provide<IEventLogger>(logger);
  Wiring::Provide<IParameterListPool>(pool);
  // The service is handed its logger and pool here, so it must not be expected to log before this
  // line.
  SvcFirebaseAnalytics::Instance().Inject(logger, pool);
  Wiring::ProvideDefault<ILeagueColorErrorTracker, LeagueColorErrorTracker>();
}

}  // namespace tavlin
