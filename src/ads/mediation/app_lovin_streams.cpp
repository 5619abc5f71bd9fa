/*
 * Wraps the SDK's callbacks in streams for each ad format, for paid impressions and for the start.
 * An event goes through a converter inside the SDK's callback, then hops to the main thread, and
 * is shared there among the subscribers. The `skipped` streams are not filled from SDK events; the
 * controllers report into them.
 */
#include "ads/mediation/app_lovin_streams.h"

#include "ads/mediation/app_lovin_converter.h"
#include "engine/streams/operators.h"

namespace tavlin {
namespace {

using namespace AppLovinConverter;
using Mediation::Failure;

/// Converts on the SDK's thread, so a record that cannot be converted is an error of that callback
/// and does not end the stream.
template <typename... Args>
auto FromEvent(Event<Args...>& event, auto convert) {
  using Record = decltype(convert(std::declval<Args>()...));
  return Stream<Record>([&event, convert](const Observer<Record>& observer) {
    // The handler belongs to the observer's subscription and leaves the event with it. `event` is
    // held by reference, so the SDK must outlive the stream.
    event.Add(observer.subscription().NewOwner(),
              [observer, convert](Args... args) { observer.OnNext(convert(args...)); });
  });
}

auto Published(const auto& source) { return Streams::Share(Streams::ObserveOnMainThread(source)); }

template <typename Record>
Stream<Record> FromAdEvent(AdFormatEvents::AdEvent& event,
                           std::function<Record(const Mediation::Ad&)> convert) {
  // The separate ad unit argument is dropped, as the ad carries its own.
  return FromEvent(event, [convert](const QString&, const auto& ad) { return convert(ad); });
}

template <typename Record>
Stream<Record> AdStream(AdFormatEvents::AdEvent& event, Record (*convert)(const Mediation::Ad&)) {
  return Published(FromAdEvent<Record>(event, convert));
}

// The parameter's signature picks the converter overload that takes an ad unit, which is the one
// for failures to load.
template <typename Record>
Stream<Record> LoadErrorStream(AdFormatEvents& ads,
                               Record (*convert)(const QString&, const Failure&)) {
  return Published(FromEvent(ads.OnLoadFailed, convert));
}

}  // namespace

AdRewardedStreams AppLovinRewardedStreams(IMediationSdk& sdk) {
  IFullScreenAds& ads = sdk.RewardedVideos();
  const auto display_error = [](const QString&, const Failure& failure, const Mediation::Ad& ad) {
    return CreateRewardedAdError(ad, failure);
  };
  // Here `error` is a failure to display and `fetch_error` one to load; for interstitials `error`
  // is the failure to load.
  return {.fetched = AdStream(ads.OnLoaded, CreateRewardedAdInfo),
          .fetch_error = LoadErrorStream<AdRewardedError>(ads, CreateRewardedAdError),
          .shown = AdStream(ads.OnDisplayed, CreateRewardedAdInfo),
          .error = Published(FromEvent(ads.OnDisplayFailed, display_error)),
          .completed = AdStream(ads.OnRewardReceived, CreateRewardedAdInfo),
          .hidden = AdStream(ads.OnHidden, CreateRewardedAdInfo),
          .clicked = AdStream(ads.OnClicked, CreateRewardedAdInfo)};
}

AdInterstitialStreams AppLovinInterstitialStreams(IMediationSdk& sdk) {
  IFullScreenAds& ads = sdk.Interstitials();
  const auto closed = [](const QString&, const Mediation::Ad& ad) {
    return AdInterstitialEnd{CreateInterstitialAdInfo(ad)};
  };
  // A failed display ends the show as well, so it goes into `hidden` with its error attached, and
  // the controller reloads after it as after a normal close.
  const auto failed = [](const QString&, const Failure& failure, const Mediation::Ad& ad) {
    return AdInterstitialEnd{CreateInterstitialAdInfo(ad), CreateInterstitialAdError(ad, failure)};
  };
  return {.cached = AdStream(ads.OnLoaded, CreateInterstitialAdInfo),
          .error = LoadErrorStream<AdInterstitialError>(ads, CreateInterstitialAdError),
          .shown = AdStream(ads.OnDisplayed, CreateInterstitialAdInfo),
          .hidden = Published(Streams::Merge<AdInterstitialEnd>(
              {FromEvent(ads.OnHidden, closed), FromEvent(ads.OnDisplayFailed, failed)})),
          .clicked = AdStream(ads.OnClicked, CreateInterstitialAdInfo)};
}

AdBannerStreams AppLovinBannerStreams(IMediationSdk& sdk, std::function<Ad::Size()> size) {
  IBannerAds& ads = sdk.Banners();
  // `size` is called inside the SDK's callback and not while the streams are built.
  // `AppLovinInstaller` relies on this, since its function reads a banner controller that is
  // constructed after these streams.
  const auto with_height = [&sdk, size](const Mediation::Ad& ad) {
    return CreateAdBannerInfo(ad, size(), sdk);
  };
  return {.loaded = Published(FromAdEvent<AdBannerInfo>(ads.OnLoaded, with_height)),
          .error = LoadErrorStream(ads, CreateAdBannerError),
          .clicked = AdStream<AdBannerInfo>(ads.OnClicked, CreateAdBannerInfo)};
}

IAppLovinAdImpressionStream AppLovinImpressionStream(IMediationSdk& sdk) {
  const auto paid = [](AdFormatEvents::AdEvent& event, AdType format) {
    return FromAdEvent<AppLovinRevenueInfo>(event, std::bind_front(CreateAdImpressionInfo, format));
  };
  // The formats are merged before the hop to the main thread, so impressions of different formats
  // share one queue and keep their order.
  return Published(Streams::Merge<AppLovinRevenueInfo>({
      paid(sdk.RewardedVideos().OnRevenuePaid, AdType::Rewarded),
      paid(sdk.Interstitials().OnRevenuePaid, AdType::Interstitial),
      paid(sdk.Banners().OnRevenuePaid, AdType::Banner),
      paid(sdk.OnMRecRevenuePaid, AdType::MRec),
  }));
}

// The lambda keeps `this` and uses members that are not yet constructed, which works because it
// runs only on subscription. It is also why the object can be neither copied nor moved. After
// `Dispose`, new subscribers receive nothing.
AppLovinInitializedStream::AppLovinInitializedStream(IMediationSdk& sdk, IAdConfig& config)
    : Stream([this](const Observer<IAdConfig*>& observer) {
        if (!disposable_.disposed()) replay_.Subscribe(observer);
      }) {
  const auto started = FromEvent(sdk.OnInitialized, [&config](const auto&) { return &config; });
  // Connects at construction, so the start is recorded even while nobody listens.
  disposable_.Add(replay_.Connect(Streams::First(Streams::ObserveOnMainThread(started))));
}

Stream<Unit> AppLovinInitializedStream::Settled() const {
  // The start was already delivered on the main thread; this second hop puts it behind the direct
  // subscribers.
  return Streams::ObserveOnMainThread(Streams::Ticks(*this));
}

}  // namespace tavlin
