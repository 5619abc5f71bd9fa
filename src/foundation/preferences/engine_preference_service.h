#pragma once

#include "foundation/preferences/user_preference_service.h"

namespace tavlin {

/// Writes straight to the platform's plain store, bytes as Base64, and flushes every change.
class EnginePreferenceService final : public AbstractUserPreferenceService {
 public:
  using UserPreferenceService::LoadValue;
  using UserPreferenceService::SaveValue;

  void SaveValue(const QString& key, const QString& value) override;
  void SaveValue(const QString& key, const QByteArray& value) override;
  std::optional<QString> LoadValue(const QString& key) const override {
    return LoadValueFor(key, key);
  }
  std::optional<QString> LoadValueFor(const QString& key, const QString& callerKey) const override;
  std::optional<QByteArray> LoadBinaryValue(const QString& key) const override;
  void DeleteKey(const QString& key) override;
  void MoveAside(const QString& key) const override;
};

}  // namespace tavlin
