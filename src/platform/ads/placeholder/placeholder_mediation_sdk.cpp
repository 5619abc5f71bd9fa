/*
 * Joins the ad formats to one shared network and adds start-up, consent and two debug reports.
 * `Start` stores the ad units and defers the rest, so `Configuration` stays absent until
 * `OnInitialized` is about to be raised. Consent and the reports are panels of that same network,
 * so they check `IsPanelOpen` before opening. The consent answer and the privacy, logging and user
 * flags are kept for the debugger to list.
 */
#include "platform/ads/placeholder/placeholder_mediation_sdk.h"

#include <ranges>

#include "engine/core/format.h"

namespace tavlin {
namespace {

constexpr int kListedImpressions = 8;

QVariant Row(const QString& name, const QString& value) {
  return QVariantMap{{"name", name}, {"value", value}};
}

QString YesOrNo(bool value) { return value ? "yes" : "no"; }

}  // namespace

void PlaceholderMediationSdk::Start(const QStringList& ad_units) {
  // A repeated start is ignored, which keeps `OnInitialized` to one call. Even an empty list of
  // units counts as started.
  if (ad_units_) return;
  ad_units_ = ad_units;
  network_.Defer([this] {
    // The geography is read when the deferred call runs, so a change made just after `Start` still
    // counts.
    configuration_ = Mediation::Configuration{network_.settings.geography};
    OnInitialized(*configuration_);
  });
}

void PlaceholderMediationSdk::ShowConsentFlowForExistingUser(ConsentDone done) {
  // The caller waits for `done`, so it gets an error when the panel cannot be shown.
  if (network_.IsPanelOpen()) {
    return network_.Defer([done] { done("Something else covers the app"); });
  }
  SceneObject* panel = network_.OpenPanel("platform/ads/Consent");
  for (const bool consent : {true, false}) {
    // Declining is an answer and not an error: both buttons report no error, and the choice itself
    // is kept in `consent_`.
    network_.OnClick(panel, consent ? "acceptAds" : "declineAds", [this, done, consent] {
      consent_ = consent;
      network_.ClosePanel();
      network_.Defer([done] { done(std::nullopt); });
    });
  }
}

void PlaceholderMediationSdk::ShowCreativeDebugger() {
  QVariantList rows{Row("Ads shown", ToText(network_.impressions().size()))};
  // The list is read from its end: with 20 impressions, the rows are the 20th down to the 13th,
  // below a total of 20.
  for (const Mediation::Ad& ad :
       network_.impressions() | std::views::reverse | std::views::take(kListedImpressions)) {
    rows << Row(ad.creative_id, ad.ad_unit);
  }
  ShowReport("Recent ads", rows);
}

void PlaceholderMediationSdk::ShowMediationDebugger() {
  const PlaceholderAdSettings& settings = network_.settings;
  // Consent has three states, as `consent_` stays empty until one of the buttons is pressed.
  QVariantList rows{Row("Started", YesOrNo(configuration_.has_value())),
                    Row("GDPR region", YesOrNo(settings.geography == Mediation::Geography::Gdpr)),
                    Row("Consent", consent_ ? YesOrNo(*consent_) : "not asked"),
                    Row("Do not sell", YesOrNo(do_not_sell_)),
                    Row("User id set", YesOrNo(has_user_id_)),
                    Row("Verbose log", YesOrNo(verbose_)),
                    Row("No fill", YesOrNo(settings.no_fill)),
                    Row("Display failure", YesOrNo(settings.display_failure)),
                    Row("Revenue per ad", Format("${0}", settings.revenue))};
  for (const QString& ad_unit : ad_units_.value_or(QStringList())) {
    // Both full-screen formats are asked, as the list does not say which one a unit belongs to. A
    // unit with nothing to report from either, such as a banner's, is listed as "in use".
    const QStringList facts = interstitials_.Describe(ad_unit) + videos_.Describe(ad_unit);
    rows << Row(ad_unit, facts.isEmpty() ? "in use" : facts.join(", "));
  }
  ShowReport("Ad debugger", rows);
}

void PlaceholderMediationSdk::ShowReport(const QString& title, const QVariantList& rows) {
  // Nobody waits for a report, so it is simply not shown while another panel is open.
  if (network_.IsPanelOpen()) return;
  SceneObject* panel =
      network_.OpenPanel("platform/ads/Report", {{"heading", title}, {"rows", rows}});
  network_.OnClick(panel, "closeAdReport", [this] { network_.ClosePanel(); });
}

}  // namespace tavlin
