/*
 * Writes analytics calls as lines of text into one list, which the logger and RecordingAnalytics
 * share. The constructor hands the logger to the analytics service; from then on events pass
 * through Add and user properties through Set, until the test collects the lines with Take. Both
 * sides hold the list by shared pointer, so a logger that outlives the recorder still has
 * somewhere to write.
 */
#include "support/recording_analytics.h"

#include "analytics/svc_firebase_analytics.h"
#include "engine/core/format.h"

namespace tavlin::test {
namespace {

using namespace analytics;
using Text = const OptionalText&;

class RecordingLogger final : public IEventLogger {
 public:
  explicit RecordingLogger(std::shared_ptr<QStringList> lines) : lines_(std::move(lines)) {}

  void CustomEvent(Text name, bool userAction, const ParameterList* list) override {
    Add((userAction ? "" : "~") + ToText(name), list);
  }
  void BannerDisplay(const ParameterList* list) override { Add("Banner", list); }
  void InterstitialDisplay(Text postScreen, const ParameterList* list) override {
    Add("Interstitial " + ToText(postScreen), list);
  }
  void RewardedDisplay(Text videoType, const ParameterList* list) override {
    Add("Rewarded " + ToText(videoType), list);
  }
  void AdvertisementRevenueEvent(Text unit, Text format, double revenue, Text precision,
                                 Text placement, Text network, Text networkPlacement, Text creative,
                                 const ParameterList* list) override {
    // The values follow the order of the arguments, with single spaces between them. Tests that
    // compare whole lines depend on that order.
    Add(Format("Revenue {0} {1} {2} {3} {4} {5} {6} {7}", unit, format, revenue, precision,
               placement, network, networkPlacement, creative),
        list);
  }
  void Login(Text service, const ParameterList* list) override {
    Add("Login " + ToText(service), list);
  }

  void SetUserId(Text value) override { Set("UserId", value); }
  void SetAdid(Text value) override { Set("AdId", value); }
  void SetCustomUserProperty(const NameValue& property) override { Set("Custom", property); }
  void SetGameLanguage(Text value) override { Set("GameLanguage", value); }
  void SetExperiment(Text value) override { Set("Experiment", value); }
  void SetLoginService(Text value) override { Set("LoginService", value); }
  void SetStockCoins(int value) override { Set("StockCoins", value); }
  void SetStopPub(StopPubType type) override { Set("StopPub", type); }

 private:
  void Add(QString line, const ParameterList* list) {
    // A null list leaves the line bare, while a list without entries still adds "()". The
    // parameters become text during the call, so nothing here needs the list once the call has
    // returned.
    if (list) {
      QStringList parameters;
      for (const NameValue& parameter : *list) parameters << parameter.ToString();
      line += '(' + parameters.join(", ") + ')';
    }
    *lines_ << line;
  }
  // Generic, so that texts, numbers, the StopPub type and name-value pairs all take the same path,
  // each through its own ToText.
  void Set(const QString& name, const auto& value) { *lines_ << name + '=' + ToText(value); }

  std::shared_ptr<QStringList> lines_;
};

}  // namespace

RecordingAnalytics::RecordingAnalytics() {
  SvcFirebaseAnalytics::Instance().Inject(std::make_shared<RecordingLogger>(lines_),
                                          std::make_shared<ParameterListPool>());
}

}  // namespace tavlin::test
