/*
 * Stands in for the mediation SDK and turns the calls it gets into short lines of text that a test
 * can compare. The interstitials, the rewarded videos and the banners write into one list owned by
 * the outer struct, so the order of calls across them is kept. Events come from the test itself,
 * which raises them on the fake or on one of its parts.
 */
#pragma once

#include "engine/core/format.h"
#include "platform/ads/mediation_sdk.h"

namespace tavlin::test {

/// Writes down the calls that it gets and raises no event by itself.
struct FakeMediationSdk final : IMediationSdk {
  struct FullScreen final : IFullScreenAds {
    explicit FullScreen(QStringList& log) : calls(log) {}
    void Load(const QString& unit) override { calls << "load " + unit; }
    bool IsReady(const QString&) const override { return true; }
    void Show(const QString& unit, const QString& placement, const QString& data) override {
      // Throws before anything is noted, so a failed show leaves neither a line in `calls` nor new
      // `custom_data`.
      if (broken) throw Error("The SDK is broken");
      calls << Format("show {0} {1}", unit, placement);
      custom_data = data;
    }
    void SetExtraParameter(const QString& unit, const QString& name,
                           const QString& value) override {
      calls << Format("{0} {1}={2}", unit, name, value);
    }

    QStringList& calls;
    bool broken = false;
    QString custom_data;
  };

  struct Banner final : IBannerAds {
    explicit Banner(QStringList& log) : calls(log) {}
    void Create(const QString&, Mediation::BannerPosition at) override {
      calls << Format("create at {0}", static_cast<int>(at));
    }
    void SetWidth(const QString&, float width) override { calls << Format("width {0}", width); }
    void Show(const QString&) override { calls << "show"; }
    void Hide(const QString&) override { calls << "hide"; }
    void SetBackgroundColor(const QString&, const QColor& color) override { calls << color.name(); }
    void UpdatePosition(const QString&, Mediation::BannerPosition to) override {
      calls << Format("move to {0}", static_cast<int>(to));
    }
    void StartAutoRefresh(const QString&) override { calls << "refresh"; }
    void StopAutoRefresh(const QString&) override { calls << "no refresh"; }
    // A fixed height with a fraction, whatever the width.
    float AdaptiveHeight(float) const override { return 56.9F; }

    QStringList& calls;
  };

  void Start(const QStringList& units) override { calls << "start " + units.join(','); }
  std::optional<Mediation::Configuration> Configuration() const override { return configuration; }
  void SetDoNotSell(bool) override {}
  void SetVerboseLogging(bool) override {}
  void SetUserId(const QString& id) override { user_ids << id; }
  bool IsTablet() const override { return false; }
  // The callback is kept and not called, so the test decides when the consent flow ends and with
  // what result.
  void ShowConsentFlowForExistingUser(ConsentDone done) override { consent_flows << done; }
  void ShowCreativeDebugger() override {}
  void ShowMediationDebugger() override {}
  IFullScreenAds& Interstitials() override { return interstitials; }
  IFullScreenAds& RewardedVideos() override { return videos; }
  IBannerAds& Banners() override { return banners; }

  // Empties the list as it returns it, so the next `Take` holds just the calls made in between.
  QStringList Take() { return std::exchange(calls, {}); }

  // Declared before the three parts, because they are built in this order and their constructors
  // bind a reference to it.
  QStringList calls;
  QStringList user_ids;
  QList<ConsentDone> consent_flows;
  std::optional<Mediation::Configuration> configuration;
  FullScreen interstitials{calls};
  FullScreen videos{calls};
  Banner banners{calls};
};

}  // namespace tavlin::test
