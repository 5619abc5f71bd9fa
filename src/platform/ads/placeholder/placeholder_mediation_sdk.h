#pragma once

#include "platform/ads/placeholder/placeholder_banner_ads.h"
#include "platform/ads/placeholder/placeholder_full_screen_ads.h"

namespace tavlin {

/// The desktop's ad mediation: plainly labelled placeholders that go through the whole life of an
/// ad. Nothing leaves the machine, and every event comes on the main thread in a later frame.
class PlaceholderMediationSdk final : public IMediationSdk {
 public:
  explicit PlaceholderMediationSdk(PlaceholderAdSettings settings = {}) : network_(settings) {}

  PlaceholderAdSettings& settings() { return network_.settings; }

  void Start(const QStringList& ad_units) override;
  std::optional<Mediation::Configuration> Configuration() const override { return configuration_; }

  void SetDoNotSell(bool do_not_sell) override { do_not_sell_ = do_not_sell; }
  void SetVerboseLogging(bool verbose) override { verbose_ = verbose; }
  void SetUserId(const QString& user_id) override { has_user_id_ = !user_id.isEmpty(); }
  bool IsTablet() const override { return false; }

  void ShowConsentFlowForExistingUser(ConsentDone done) override;
  void ShowCreativeDebugger() override;
  void ShowMediationDebugger() override;

  IFullScreenAds& Interstitials() override { return interstitials_; }
  IFullScreenAds& RewardedVideos() override { return videos_; }
  IBannerAds& Banners() override { return banners_; }

 private:
  void ShowReport(const QString& title, const QVariantList& rows);

  PlaceholderNetwork network_;
  PlaceholderFullScreenAds interstitials_{network_, PlaceholderFullScreenAds::Kind::kInterstitial};
  PlaceholderFullScreenAds videos_{network_, PlaceholderFullScreenAds::Kind::kRewardedVideo};
  PlaceholderBannerAds banners_{network_};

  /// Absent until the start is asked for.
  std::optional<QStringList> ad_units_;
  std::optional<Mediation::Configuration> configuration_;
  std::optional<bool> consent_;
  bool do_not_sell_ = false;
  bool verbose_ = false;
  bool has_user_id_ = false;
};

}  // namespace tavlin
