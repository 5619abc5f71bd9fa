/*
 * Declares an attribution service that writes to a local journal, with the state that its entries
 * share.
 */
#pragma once

#include "platform/attribution/attribution_sdk.h"
#include "platform/storage/journal.h"

namespace tavlin {

/// Notes attribution in "attribution.jsonl" in the data folder. Nothing leaves the machine.
class LocalAttributionSdk final : public IAttributionSdk {
 public:
  void InitSdk(const AdjustConfig& config) override;
  void AddGlobalCallbackParameter(const QString& key, const QString& value) override;
  void RemoveGlobalCallbackParameters() override;
  void GetAdid(std::function<void(const QString& adid)> callback) override;
  void TrackEvent(const QString& token) override;
  void TrackAdRevenue(const AdjustAdRevenue& revenue) override;

 private:
  void Record(const QString& type, QJsonObject entry);

  Journal journal_{"attribution.jsonl"};
  // Record copies the whole object into each entry, so a later change leaves earlier entries as
  // they were.
  QJsonObject callback_parameters_;
  // False until InitSdk, so entries recorded before it are not logged.
  bool verbose_ = false;
};

}  // namespace tavlin
