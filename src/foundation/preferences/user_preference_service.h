#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <utility>

#include "engine/core/format.h"
#include "foundation/services/service_repository.h"
#include "foundation/utils/enum_utils.h"

namespace tavlin {

/// Texts and bytes by key, kept between runs. An empty value counts as nothing stored. A value that
/// cannot be read (not Base64, not of the type asked for, a record cut short) reads as nothing too:
/// it is set aside as it is, with one warning that names its key, and the key is free again.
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

  /// An integer from its decimal text or an enumeration from its member name; `fallback` for
  /// nothing.
  template <typename T>
  requires std::signed_integral<T> || std::is_enum_v<T> T LoadValue(const QString& key,
                                                                    T fallback = T{})
  const {
    const auto text = LoadValue(key);
    if (!text) return fallback;
    if constexpr (std::is_enum_v<T>) {
      if (const auto member = EnumUtils::TryParseEnum<T>(*text)) return *member;
    }
    using Number = std::conditional_t<std::is_enum_v<T>, int, T>;
    bool parsed = false;
    const qint64 number = text->toLongLong(&parsed);
    if (parsed && std::in_range<Number>(number)) return static_cast<T>(number);
    SetAsideDamaged(key);
    return fallback;
  }

  /// A stored count whose absence means something of its own: `absent` when nothing is stored, 0
  /// for a text that is no number (set aside as above).
  int LoadCount(const QString& key, int absent) const {
    return LoadValue(key) ? LoadValue<int>(key, 0) : absent;
  }

  template <typename T>
  requires std::signed_integral<T> || std::is_enum_v<T>
  void SaveValue(const QString& key, T value) { SaveValue(key, ToText(value)); }
  void SaveValue(const QString& key, const char* value) { SaveValue(key, QString(value)); }

  /// For a value that its reader cannot make sense of: warns and sets it aside, so that the key
  /// holds nothing from now on.
  void SetAsideDamaged(const QString& key) const { SetAsideDamaged(key, key); }
  /// The same for a store that wraps this one: the warning names `callerKey`, the key that the
  /// wrapping store was asked for.
  void SetAsideDamaged(const QString& key, const QString& callerKey) const;
  /// `LoadValue` on behalf of a store that wraps this one, which was asked for `callerKey`.
  virtual std::optional<QString> LoadValueFor(const QString& key,
                                              const QString& callerKey) const = 0;
  /// Moves the stored value of `key`, untouched, under a key of its own. Does not log: the store
  /// that was asked reports it, under the key that its caller knows.
  virtual void MoveAside(const QString& key) const = 0;
};

/// What all stores share: a boolean is the text "1" or "0".
class AbstractUserPreferenceService : public UserPreferenceService {
 public:
  bool LoadBoolValue(const QString& key) const final { return LoadValue(key) == "1"; }
  void SaveBoolValue(const QString& key, bool value) final { SaveValue(key, value ? "1" : "0"); }
};

}  // namespace tavlin
