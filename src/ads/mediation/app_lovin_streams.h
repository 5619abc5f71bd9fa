#pragma once

#include "ads/config/ad_config.h"
#include "ads/contracts/adapter_streams.h"
#include "ads/contracts/banner_layout.h"
#include "platform/ads/mediation_sdk.h"

/// The mediation SDK's events as streams of contract records. Each stream holds a handler on the
/// SDK only while it has subscribers, and delivers on the main thread in the order of the events.
namespace tavlin {

AdRewardedStreams AppLovinRewardedStreams(IMediationSdk& sdk);
AdInterstitialStreams AppLovinInterstitialStreams(IMediationSdk& sdk);
/// `size` is asked at each load, for the height.
AdBannerStreams AppLovinBannerStreams(IMediationSdk& sdk, std::function<Ad::Size()> size);
/// The paid impressions of all formats.
IAppLovinAdImpressionStream AppLovinImpressionStream(IMediationSdk& sdk);

/// Gives the ad configuration once the SDK has started, to late subscribers too.
class AppLovinInitializedStream : public Stream<IAdConfig*> {
 public:
  AppLovinInitializedStream(IMediationSdk& sdk, IAdConfig& config);
  ~AppLovinInitializedStream() { Dispose(); }
  Q_DISABLE_COPY_MOVE(AppLovinInitializedStream)

  /// The same a frame later, when the partners' hooks have run: the time for the first loads.
  Stream<Unit> Settled() const;

  void Dispose() { disposable_.Dispose(); }

 private:
  Subject<IAdConfig*> replay_{Replay::kLastValue};
  Subscription disposable_;
};

}  // namespace tavlin
