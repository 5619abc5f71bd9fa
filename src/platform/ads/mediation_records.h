#pragma once

#include <QString>

#include <optional>
#include <vector>

/// What the ad mediation SDK takes and reports.
namespace tavlin::Mediation {

enum class Geography { Unknown, Gdpr, Other };

enum class BannerPosition {
  TopLeft,
  TopCenter,
  TopRight,
  Centered,
  CenterLeft,
  CenterRight,
  BottomLeft,
  BottomCenter,
  BottomRight,
};

/// The codes that have a name; the SDK may report others.
enum class ErrorCode {
  Unspecified = -1,
  AdNotReady = -2,
  ScreenBusy = -3,
  DisplayFailed = -4,
  NoFill = 204,
};

/// The code's name, or its number when it has none.
QString ToString(ErrorCode code);

enum class LoadState { NotAttempted, Loaded, FailedToLoad };

struct Configuration {
  Geography consent_flow_user_geography = Geography::Unknown;
};

/// The networks that were asked for one ad, in order.
struct Waterfall {
  QString name;
  QString test_name;
  std::vector<LoadState> network_responses;
  qint64 latency_millis = 0;
};

struct Ad {
  QString ad_unit;
  QString network_name;
  QString network_placement;
  QString placement;
  QString creative_id;
  /// In US dollars, for this one impression.
  double revenue = 0;
  QString revenue_precision;
  std::optional<Waterfall> waterfall;
};

struct Failure {
  ErrorCode code = ErrorCode::Unspecified;
  QString message;
  QString load_failure_info;
  std::optional<Waterfall> waterfall;
};

}  // namespace tavlin::Mediation
