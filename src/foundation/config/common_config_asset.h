#pragma once

#include <QHash>
#include <QJsonObject>

#include <vector>

#include "foundation/config/abstract_config_asset.h"

namespace tavlin {

/// A plain list of keyed values. A text may refer to another key of the list as "{KEY}".
class CommonConfigAsset final : public AbstractConfigAsset {
 public:
  enum class ValueTypeEnum { stringValue, intValue, floatValue, boolValue, objectValue };

  /// The getters convert nothing: each reads its own member, whatever `valueType` says.
  struct ValueUnion {
    static ValueUnion FromJson(const QJsonValue& json);

    QString stringValue{};
    int intValue = 0;
    float floatValue = 0;
    bool boolValue = false;
    QVariant objectValue{};
    ValueTypeEnum valueType = ValueTypeEnum::stringValue;
  };

  struct KeyValueValueUnion {
    QString key;
    ValueUnion value;
  };

  /// Throws when two entries share a key.
  explicit CommonConfigAsset(const std::vector<KeyValueValueUnion>& unionParameters = {});
  explicit CommonConfigAsset(const QJsonObject& values);

  bool HasKey(const QString& key) const override { return unionDico_.contains(key); }
  /// Throws when a reference is missing or leads back to itself.
  QString GetString(const QString& key) const override { return Expand(key, {}); }
  int GetInt(const QString& key) const override { return Entry(key).intValue; }
  float GetFloat(const QString& key) const override { return Entry(key).floatValue; }
  bool GetBoolean(const QString& key) const override { return Entry(key).boolValue; }
  QVariant GetObject(const QString& key) const override { return Entry(key).objectValue; }
  using AbstractConfigAsset::GetObject;

  void SetString(const QString& key, const QString& value) override;
  void SetInt(const QString& key, int value) override;
  void SetFloat(const QString& key, float value) override;
  void SetBool(const QString& key, bool value) override;
  void SetObject(const QString& key, const QVariant& value) override;

  const ValueUnion& Entry(const QString& key) const;
  void SetEntry(const QString& key, const ValueUnion& value) { unionDico_[key] = value; }

 private:
  QString Expand(const QString& key, QStringList referrers) const;

  QHash<QString, ValueUnion> unionDico_;
};

}  // namespace tavlin
