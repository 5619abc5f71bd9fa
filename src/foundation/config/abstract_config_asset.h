#pragma once

#include <QString>
#include <QVariant>

#include "engine/core/format.h"

namespace tavlin {

class KeyNotFoundError : public Error {
 public:
  explicit KeyNotFoundError(const QString& key) : Error(Format("Key: {0} not found", key)) {}
};

/// Deployment settings by key. A missing key is a `KeyNotFoundError`, never a default. The setters
/// change the running process only.
class AbstractConfigAsset {
 public:
  virtual ~AbstractConfigAsset() = default;

  virtual bool HasKey(const QString& key) const = 0;
  virtual QString GetString(const QString& key) const = 0;
  virtual int GetInt(const QString& key) const = 0;
  virtual float GetFloat(const QString& key) const = 0;
  virtual bool GetBoolean(const QString& key) const = 0;
  /// An authored JSON object is a `QVariantMap` and an array a `QVariantList`.
  virtual QVariant GetObject(const QString& key) const = 0;

  virtual void SetString(const QString& key, const QString& value) = 0;
  virtual void SetInt(const QString& key, int value) = 0;
  virtual void SetFloat(const QString& key, float value) = 0;
  virtual void SetBool(const QString& key, bool value) = 0;
  virtual void SetObject(const QString& key, const QVariant& value) = 0;

  /// Nothing when the entry holds no object. Throws when it holds one of another type.
  template <typename T>
  std::optional<T> GetObject(const QString& key) const {
    const QVariant object = GetObject(key);
    if (object.isNull()) return std::nullopt;
    if (object.metaType() != QMetaType::fromType<T>()) throw Error("Invalid conversion of " + key);
    return object.value<T>();
  }
};

}  // namespace tavlin
