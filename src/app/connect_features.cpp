#include "app/connect_features.h"

#include "ads/svc_banner.h"
#include "shell/app_root/feature_events.h"

namespace tavlin {

void ConnectFeatures() {
  FeatureEvents& events = FeatureEvents::Instance();

  events.OnSwitchingLevel.Add(&events, [] { SvcBanner::Instance().ShowBanner(); });
}

}  // namespace tavlin
