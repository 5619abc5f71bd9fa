#pragma once

#include <QJsonObject>
#include <QObject>
#include <QVariant>

#include "engine/core/log.h"

namespace tavlin {

/// The parts of the path of a service's settings asset.
namespace SvcSet::Const {
inline constexpr auto dirSvcSettings = "ServicesSettings";
inline constexpr auto suffixSettingFile = "Setting";
}  // namespace SvcSet::Const

/// What every singleton service has: the hooks that `SvcServices` calls, its settings asset and a
/// tagged log. Services derive from `Svc`.
class SvcBase : public QObject {
 public:
  /// Runs once, at the first use. Unlike the constructor it may reach the service's `Instance`.
  virtual void OnStart() {}
  virtual void OnUpdate() {}
  virtual void OnFixedUpdate() {}
  virtual void OnApplicationPause(bool /*isPaused*/) {}
  virtual void OnApplicationFocus(bool /*hasFocus*/) {}

  /// The tag of the service's log lines.
  virtual QString GetTypeName() const { return "undefined"; }

 protected:
  SvcBase() = default;
  /// Loads config/ServicesSettings/<type_name>Setting.json, if there is one.
  explicit SvcBase(const QString& type_name);

  /// A value of the settings asset, or `fallback` when it has none. Made for field initialisers:
  /// `int retries_ = Setting("retries", 3);`
  template <typename Value>
  Value Setting(const QString& name, const Value& fallback) const {
    const QJsonValue value = settings_[name];
    return value.isUndefined() ? fallback : value.toVariant().value<Value>();
  }
  QString Setting(const QString& name, const char* fallback) const {
    return Setting(name, QString(fallback));
  }
  const QJsonObject& Settings() const { return settings_; }

  void LogInfo(const QString& text, const auto&... args) const {
    WriteLog(Log::Level::kInfo, text, {ToText(args)...});
  }
  void LogWarning(const QString& text, const auto&... args) const {
    WriteLog(Log::Level::kWarning, text, {ToText(args)...});
  }
  void LogError(const QString& text, const auto&... args) const {
    WriteLog(Log::Level::kError, text, {ToText(args)...});
  }
  void LogAssertion(const QString& text, const auto&... args) const {
    WriteLog(Log::Level::kAssertion, text, {ToText(args)...});
  }

 private:
  void WriteLog(Log::Level level, const QString& text, const QStringList& arguments) const;

  QJsonObject settings_;
};

}  // namespace tavlin
