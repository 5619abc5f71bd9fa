#pragma once

#include "platform/ads/mediation_records.h"

namespace tavlin {

enum class AdUnitStateEnum {
  None,
  Loading,
  Ready,
  LoadError,
  DisplayError,
  Shown,
  Hidden,
  Excluded
};

/// The last thing known of an interstitial or rewarded ad unit.
struct AdUnitState {
  QString ToString() const;

  AdUnitStateEnum State = AdUnitStateEnum::None;
  Mediation::ErrorCode ErrorCode = Mediation::ErrorCode::Unspecified;
  QString NetworkName;
};

}  // namespace tavlin
