/*
 * Supplies what the placeholder ad formats share: deferred events, made-up ads and failures, and
 * the panel that covers the app with its button clicks. The values in `settings` shape the ads
 * made here.
 */
#include "platform/ads/placeholder/placeholder_network.h"

#include "engine/core/format.h"
#include "engine/core/tasks.h"
#include "engine/scene/stage.h"
#include "engine/scene/templates.h"
#include "engine/ui/button.h"

namespace tavlin {
namespace {

Mediation::Waterfall WaterfallWith(Mediation::LoadState response) {
  return {.name = "Default Waterfall", .test_name = "Control", .network_responses = {response}};
}

}  // namespace

void PlaceholderNetwork::Defer(std::function<void()> event) {
  // Posting the event lets the caller finish first, so listeners are not called from inside the
  // request that caused it.
  PostToMainThread(Weak(this, std::move(event)));
}

Mediation::Ad PlaceholderNetwork::NewAd(const QString& ad_unit) {
  // The revenue is fixed when the ad is made, so later changes to the settings affect only new
  // ads. The counter rises before use: at 4, the next id is "placeholder-5".
  return {.ad_unit = ad_unit,
          .network_name = "Placeholder",
          .network_placement = "desktop",
          .creative_id = Format("placeholder-{0}", ++creatives_),
          .revenue = settings.revenue,
          .revenue_precision = "estimated",
          .waterfall = WaterfallWith(Mediation::LoadState::Loaded)};
}

Mediation::Failure PlaceholderNetwork::NoFill() {
  return {.code = Mediation::ErrorCode::NoFill,
          .message = "No ad is available",
          .load_failure_info = "The placeholder network is set to have no fill",
          .waterfall = WaterfallWith(Mediation::LoadState::FailedToLoad)};
}

SceneObject* PlaceholderNetwork::OpenPanel(const QString& path, const QVariantMap& properties) {
  // One panel is remembered, so callers check `IsPanelOpen` before they open another.
  return panel_ = Instantiate(path, Stage::Instance().overlay(), properties);
}

void PlaceholderNetwork::OnClick(SceneObject* view, const QString& button,
                                 std::function<void()> action) {
  // With `this` as the context object, Qt drops the connection when either the button or the
  // network is destroyed. The view must have a child of that name with a `Button`.
  connect(GetComponent<Button>(FindChild(view, button)), &Button::clicked, this, std::move(action));
}

}  // namespace tavlin
