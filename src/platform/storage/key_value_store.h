#pragma once

#include <QHash>
#include <QString>

#include <variant>

namespace tavlin {

/// The plain persistent preferences: a text, an integer or a float under each key. Reading a key
/// as another type than it was written with gives the default. Main thread only.
class IKeyValueStore {
 public:
  virtual ~IKeyValueStore() = default;

  virtual bool HasKey(const QString& key) const = 0;
  virtual QString GetString(const QString& key, const QString& fallback = {}) const = 0;
  virtual int GetInt(const QString& key, int fallback = 0) const = 0;
  virtual float GetFloat(const QString& key, float fallback = 0) const = 0;

  virtual void SetString(const QString& key, const QString& value) = 0;
  virtual void SetInt(const QString& key, int value) = 0;
  virtual void SetFloat(const QString& key, float value) = 0;

  virtual void DeleteKey(const QString& key) = 0;
  virtual void DeleteAll() = 0;

  /// Writes the changes now. They are also written shortly after they are made, on pause and on
  /// quit.
  virtual void Flush() = 0;
};

/// The values of a store, held in memory. A subclass decides where they are flushed to.
class BasicKeyValueStore : public IKeyValueStore {
 public:
  using Value = std::variant<QString, int, float>;

  bool HasKey(const QString& key) const override { return values_.contains(key); }
  QString GetString(const QString& key, const QString& fallback = {}) const override;
  int GetInt(const QString& key, int fallback = 0) const override;
  float GetFloat(const QString& key, float fallback = 0) const override;

  void SetString(const QString& key, const QString& value) override { Set(key, value); }
  void SetInt(const QString& key, int value) override { Set(key, value); }
  void SetFloat(const QString& key, float value) override { Set(key, value); }

  void DeleteKey(const QString& key) override;
  void DeleteAll() override;

  const QHash<QString, Value>& values() const { return values_; }

 protected:
  BasicKeyValueStore() = default;
  explicit BasicKeyValueStore(QHash<QString, Value> values) : values_(std::move(values)) {}

  virtual void Changed() {}

 private:
  void Set(const QString& key, const Value& value);

  QHash<QString, Value> values_;
};

}  // namespace tavlin
