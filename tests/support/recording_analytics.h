#pragma once

#include <QMap>
#include <QStringList>

#include <memory>

#include "platform/attribution/attribution_sdk.h"

namespace tavlin::test {

struct RecordingAttributionSdk final : IAttributionSdk {
  void InitSdk(const AdjustConfig& given) override { config = given; }
  void AddGlobalCallbackParameter(const QString& key, const QString& value) override {
    parameters[key] = value;
  }
  void RemoveGlobalCallbackParameters() override { parameters.clear(); }
  void GetAdid(std::function<void(const QString&)> callback) override { callback("test-adid"); }
  void TrackEvent(const QString& token) override { events << token; }
  void TrackAdRevenue(const AdjustAdRevenue& revenue) override { revenues << revenue; }

  AdjustConfig config;
  QMap<QString, QString> parameters;
  QStringList events;
  QList<AdjustAdRevenue> revenues;
};

/// Stands in for the event logger until the next reset, and keeps each call as one line:
/// "navigation(current_screen: Games, action: Play)". An event that is no user action starts with
/// "~", and a user property reads "StockCoins=5".
class RecordingAnalytics {
 public:
  RecordingAnalytics();

  /// The lines since the last call.
  QStringList Take() { return std::exchange(*lines_, {}); }

 private:
  std::shared_ptr<QStringList> lines_ = std::make_shared<QStringList>();
};

}  // namespace tavlin::test
