/*
 * Offers the game one service for the start of the ad SDK, its consent form, its reports and the
 * user's ids. Consent and report calls go straight to the configuration. The start and the ids go
 * into streams, which take effect through the listeners set up by `InitializeController`.
 */
#pragma once

#include "ads/contracts/adapter_services.h"
#include "ads/mediation/app_lovin_streams.h"
#include "engine/streams/observable_value.h"
#include "foundation/streams/abstract_controller.h"

namespace tavlin {

/// Starts the SDK, once, when the game has asked for it and the device's category is known, and
/// from then on keeps it told of the user's ids.
class AppLovinInitializationService final : public AbstractController,
                                            public IAdInitializationService {
 public:
  AppLovinInitializationService(IAdConfig& config, const AppLovinInitializedStream& initialized,
                                DeviceCapability& device)
      : config_(config), initialized_(initialized), device_(device) {}

  // The flag is ignored; the category that `device_` reports decides alone.
  void InitializeAds(bool /*force_limited_device*/) override { wants_to_initialize_.OnNext({}); }
  void ShowCreativeReport() override { config_.ShowCreativeReport(); }
  void ShowSdkReport() override { config_.ShowSdkReport(); }
  void UpdateConsent() override { config_.UpdateConsent(); }
  std::optional<bool> CanUpdateConsent() const override {
    return config_.IsConsentFormApplicable();
  }
  void SetUserId(const QString& user_id) override { user_id_.SetValue(user_id); }
  void SetAdId(const QString& ad_id) override { ad_id_.SetValue(ad_id); }
  // The id that was last set, whether or not the SDK has been told of it yet.
  QString GetUserId() const override { return user_id_.Value(); }
  IUserIdStream UserIdStream() const override { return user_id_; }
  IAdInitializedStream InitializedStream() const override;

 private:
  void InitializeController() override;
  void ForwardIds();

  // This and the next two are held by reference and must outlive the service.
  IAdConfig& config_;
  const AppLovinInitializedStream& initialized_;
  DeviceCapability& device_;
  Subject<Unit> wants_to_initialize_;
  ObservableValue<QString> user_id_;
  ObservableValue<QString> ad_id_;
  bool started_ = false;
};

}  // namespace tavlin
