#pragma once

#include <QString>

#include <functional>

namespace tavlin {

enum class AdjustEnvironment { Sandbox, Production };
enum class AdjustLogLevel { Verbose, Suppress };

struct AdjustConfig {
  QString app_token;
  AdjustEnvironment environment = AdjustEnvironment::Production;
  bool allow_suppress_log_level = false;
  AdjustLogLevel log_level = AdjustLogLevel::Verbose;
  bool sending_in_background = false;
  bool deferred_deeplink_opening = true;
};

/// What one paid impression earned.
struct AdjustAdRevenue {
  QString source;
  double revenue = 0;
  QString currency;
  QString network;
  QString ad_unit;
  QString placement;
};

/// The attribution service, which tells where players come from. Main thread only.
class IAttributionSdk {
 public:
  virtual ~IAttributionSdk() = default;

  virtual void InitSdk(const AdjustConfig& config) = 0;

  /// Goes out with everything from now on, in place of an earlier value for `key`.
  virtual void AddGlobalCallbackParameter(const QString& key, const QString& value) = 0;
  virtual void RemoveGlobalCallbackParameters() = 0;

  /// Answers in a later frame, and never if the service has no id for this device.
  virtual void GetAdid(std::function<void(const QString& adid)> callback) = 0;

  virtual void TrackEvent(const QString& token) = 0;
  virtual void TrackAdRevenue(const AdjustAdRevenue& revenue) = 0;
};

}  // namespace tavlin
