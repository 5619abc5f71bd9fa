#pragma once

#include <QObject>

#include "engine/core/global.h"

namespace tavlin {

struct AppLovinRevenueInfo;

/// Starts the ads, reports what they earn, and opens the mediation SDK's own screens.
class SvcAdInit : public QObject {
 public:
  static SvcAdInit& Instance() { return Global<SvcAdInit>(); }

  /// Only the first call does anything.
  void Init();

  /// False while the SDK has not said so.
  bool IsConsentFormApplicable() const;
  /// Shows the consent form again.
  void ShowYourConsent();
  void ShowDebug();

 private:
  void ForwardImpressionData(const AppLovinRevenueInfo& info);

  bool initialized_ = false;
};

}  // namespace tavlin
