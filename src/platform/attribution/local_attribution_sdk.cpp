/*
 * Turns sessions, events and ad revenue into JSON entries in a journal. They all pass through
 * Record, which adds the callback parameters held at that moment, so a parameter must be set
 * before the entries that should carry it. InitSdk also decides whether entries are mentioned in
 * the log.
 */
#include "platform/attribution/local_attribution_sdk.h"

#include "engine/core/log.h"
#include "engine/core/tasks.h"
#include "platform/system/device_identifiers.h"

namespace tavlin {

void LocalAttributionSdk::InitSdk(const AdjustConfig& config) {
  verbose_ = config.log_level == AdjustLogLevel::Verbose;
  const bool sandbox = config.environment == AdjustEnvironment::Sandbox;
  Record("session", {{"environment", sandbox ? "sandbox" : "production"}});
}

void LocalAttributionSdk::AddGlobalCallbackParameter(const QString& key, const QString& value) {
  callback_parameters_[key] = value;
}

void LocalAttributionSdk::RemoveGlobalCallbackParameters() { callback_parameters_ = {}; }

void LocalAttributionSdk::GetAdid(std::function<void(const QString& adid)> callback) {
  // The id is worked out now and bound; only the callback is posted, so that it does not run
  // inside this call.
  PostToMainThread(
      std::bind_front(std::move(callback), InstallationGuid("adid").toString(QUuid::Id128)));
}

void LocalAttributionSdk::TrackEvent(const QString& token) { Record("event", {{"token", token}}); }

void LocalAttributionSdk::TrackAdRevenue(const AdjustAdRevenue& revenue) {
  Record("ad_revenue", {{"source", revenue.source},
                        {"revenue", revenue.revenue},
                        {"currency", revenue.currency},
                        {"network", revenue.network},
                        {"ad_unit", revenue.ad_unit},
                        {"placement", revenue.placement}});
}

void LocalAttributionSdk::Record(const QString& type, QJsonObject entry) {
  if (verbose_) Log::Info("[Attribution] Recorded: {0}", type);
  // Set after the caller's fields, so these two keys win over fields of the same name.
  entry["type"] = type;
  entry["callback_parameters"] = callback_parameters_;
  journal_.Append(std::move(entry));
}

}  // namespace tavlin
