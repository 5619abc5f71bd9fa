#pragma once

#include "foundation/services/svc.h"

namespace tavlin {

/// Puts the device into group "A" or "B" of an experiment, once and for good.
class SvcABTesting : public Svc<SvcABTesting> {
 public:
  /// `ratio` is the share of group "B". At 0 or 1 it decides alone, whatever was drawn before.
  QString GetABForTarget(const QString& saveKey, double ratio) const;
};

}  // namespace tavlin
