/*
 * Orders the start of the ad SDK and the hand-over of ids through streams that
 * `InitializeController` connects. Ids set before the start stay in their observable values until
 * `ForwardIds` may send them.
 */
#include "ads/mediation/app_lovin_initialization_service.h"

#include "engine/streams/operators.h"

namespace tavlin {

IAdInitializedStream AppLovinInitializationService::InitializedStream() const {
  return Streams::Ticks(initialized_);
}

void AppLovinInitializationService::InitializeController() {
  // The look-up starts now, so that it is done by the time the game asks.
  auto category = device_.GetDeviceCategory();
  // `First` lets one request through, so repeated calls of `InitializeAds` have no further effect.
  Listen(
      Streams::Switch(Streams::First(wants_to_initialize_), [category](Unit) { return category; }),
      this, [this](DeviceCapability::Category known) { config_.InitializeAds(known); });

  Listen(user_id_, this, &AppLovinInitializationService::ForwardIds);
  Listen(ad_id_, this, &AppLovinInitializationService::ForwardIds);
  // Listens to the start itself and not to `Settled`, so the ids go out ahead of the first loads.
  Listen(initialized_, this, [this] {
    started_ = true;
    ForwardIds();
  });
}

void AppLovinInitializationService::ForwardIds() {
  if (started_) config_.SetIds({user_id_.Value(), ad_id_.Value()});
}

}  // namespace tavlin
