#pragma once

#include <functional>

#include "engine/scene/scene_object.h"
#include "platform/ads/mediation_records.h"

namespace tavlin {

/// Lets a developer see how the game copes with an ad network's moods.
struct PlaceholderAdSettings {
  bool no_fill = false;
  bool display_failure = false;
  Mediation::Geography geography = Mediation::Geography::Gdpr;
  /// US dollars for each impression.
  double revenue = 0.004;
};

/// What the placeholder ad formats share: the made-up ads, the queue that their events pass
/// through, and the one place for a panel that covers the app.
class PlaceholderNetwork : public QObject {
 public:
  explicit PlaceholderNetwork(PlaceholderAdSettings initial) : settings(initial) {}

  /// Runs `event` at the start of the next frame, after all that were deferred before it.
  void Defer(std::function<void()> event);

  Mediation::Ad NewAd(const QString& ad_unit);
  static Mediation::Failure NoFill();

  bool IsPanelOpen() const { return panel_.get() != nullptr; }
  /// Lays a template over the app. No other panel may be open.
  SceneObject* OpenPanel(const QString& path, const QVariantMap& properties = {});
  void ClosePanel() { Destroy(panel_); }

  /// Calls `action` when the button of that name in `view` is clicked.
  void OnClick(SceneObject* view, const QString& button, std::function<void()> action);

  void RecordImpression(const Mediation::Ad& ad) { impressions_.push_back(ad); }
  const std::vector<Mediation::Ad>& impressions() const { return impressions_; }

  PlaceholderAdSettings settings;

 private:
  WeakRef<SceneObject> panel_;
  int creatives_ = 0;
  std::vector<Mediation::Ad> impressions_;
};

}  // namespace tavlin
