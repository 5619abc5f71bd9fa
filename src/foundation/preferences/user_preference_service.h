#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <utility>

#include "engine/core/format.h"
#include "foundation/services/service_repository.h"
#include "foundation/utils/enum_utils.h"

namespace tavlin {

/// Texts and bytes by key, kept between runs. An empty value counts as nothing stored, and a
/// damaged one is a `FormatError`.
class UserPreferenceService : public Service {
 public:
  /// Registers the store that the client uses: the scrambled one over the engine's.
  static void RegisterDefault();
  /// The one in the `ServiceRepository`.
  static UserPreferenceService& Registered();

  virtual void SaveValue(const QString& key, const QString& value) = 0;
  virtual void SaveValue(const QString& key, const QByteArray& value) = 0;
  virtual std::optional<QString> LoadValue(const QString& key) const = 0;
  virtual std::optional<QByteArray> LoadBinaryValue(const QString& key) const = 0;
  virtual void DeleteKey(const QString& key) = 0;
  virtual bool LoadBoolValue(const QString& key) const = 0;
  virtual void SaveBoolValue(const QString& key, bool value) = 0;

  /// An integer from its decimal text or an enumeration from its member name; 0 for nothing.
  template <typename T>
  requires std::signed_integral<T> || std::is_enum_v<T> T LoadValue(const QString& key)
  const {
    const auto text = LoadValue(key);
    if (!text) return T{};
    if constexpr (std::is_enum_v<T>) {
      if (const auto member = EnumUtils::TryParseEnum<T>(*text)) return *member;
    }
    using Number = std::conditional_t<std::is_enum_v<T>, int, T>;
    bool parsed = false;
    const qint64 number = text->toLongLong(&parsed);
    if (parsed && std::in_range<Number>(number)) return static_cast<T>(number);
    throw FormatError(Format("The preference {0} holds no value of the expected type", key));
  }

  template <typename T>
  requires std::signed_integral<T> || std::is_enum_v<T>
  void SaveValue(const QString& key, T value) { SaveValue(key, ToText(value)); }
  void SaveValue(const QString& key, const char* value) { SaveValue(key, QString(value)); }
};

/// What all stores share: a boolean is the text "1" or "0".
class AbstractUserPreferenceService : public UserPreferenceService {
 public:
  bool LoadBoolValue(const QString& key) const final { return LoadValue(key) == "1"; }
  void SaveBoolValue(const QString& key, bool value) final { SaveValue(key, value ? "1" : "0"); }
};

}  // namespace tavlin
