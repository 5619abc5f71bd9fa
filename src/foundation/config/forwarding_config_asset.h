/*
 * Passes each typed read and write to the configuration that `For` returns for the key. A subclass
 * therefore decides only where a key lives, and reads and writes of that key meet in the same
 * place.
 */
#pragma once

#include "foundation/config/abstract_config_asset.h"

namespace tavlin {

/// A configuration with no values of its own, which picks another one for each key.
class ForwardingConfigAsset : public AbstractConfigAsset {
 public:
  QString GetString(const QString& key) const final { return For(key).GetString(key); }
  int GetInt(const QString& key) const final { return For(key).GetInt(key); }
  float GetFloat(const QString& key) const final { return For(key).GetFloat(key); }
  bool GetBoolean(const QString& key) const final { return For(key).GetBoolean(key); }
  QVariant GetObject(const QString& key) const final { return For(key).GetObject(key); }
  using AbstractConfigAsset::GetObject;

  void SetString(const QString& key, const QString& value) final { For(key).SetString(key, value); }
  void SetInt(const QString& key, int value) final { For(key).SetInt(key, value); }
  void SetFloat(const QString& key, float value) final { For(key).SetFloat(key, value); }
  void SetBool(const QString& key, bool value) final { For(key).SetBool(key, value); }
  void SetObject(const QString& key, const QVariant& value) final {
    For(key).SetObject(key, value);
  }

 private:
  // Asked again on every call, so a changed choice counts from the next access. As it returns a
  // reference, an implementation has to throw when no configuration answers.
  virtual AbstractConfigAsset& For(const QString& key) const = 0;
};

}  // namespace tavlin
