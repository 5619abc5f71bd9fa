/*
 * Gives each show an impression id and sends it through the request stream, then on to the adapter
 * or to the skipped stream, as the enabled flag decides. Result streams built over the same
 * request stream can tie the adapter's events to these shows.
 */
#include "ads/contracts/interstitial_controller.h"

#include "engine/core/log.h"
#include "engine/streams/operators.h"

namespace tavlin {

void InterstitialController::Enable(bool enabled) {
  // Set before the event goes out, so its listeners already find the new flag.
  enabled_ = enabled;
  enable_stream_.OnNext(enabled);
}

QString InterstitialController::Show(const QString& placement) {
  QString impression_id = NewImpressionId();
  Log::Info("Show interstitial impression_id {0}", impression_id);
  requests_.OnNext({.Placement = placement, .Hash = impression_id});
  return impression_id;
}

Stream<std::pair<InterstitialRequest, bool>> InterstitialController::CreateShowInterstitialStream()
    const {
  // The flag is read as each request passes, not when the stream is made.
  return Streams::Select(requests_,
                         [this](const auto& request) { return std::pair(request, enabled_); });
}

void InterstitialController::InitializeController() {
  Listen(CreateShowInterstitialStream(), this,
         [this](const std::pair<InterstitialRequest, bool>& show) {
           const auto& [request, enabled] = show;
           enabled ? adapter_.Show(request.Placement, request.Hash) : skipped_.Skipped({});
         });
  Listen(enable_stream_, this, [this](bool enabled) { adapter_.Enabled(enabled); });
}

}  // namespace tavlin
