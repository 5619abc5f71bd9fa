#pragma once

#include <QString>

#include "engine/core/event.h"

namespace tavlin {

/// The language of the interface, and that of the dictionary for the games the player creates.
class UserSettings {
 public:
  enum class SettingKind { LOCALE, GAME_LOCALE };

  const QString& Locale() const { return locale_; }
  /// Also switches `Localization`, after `OnChanged`.
  void SetLocale(const QString& locale);
  const QString& GameLocale() const { return gameLocale_; }
  void SetGameLocale(const QString& locale);

  Event<SettingKind> OnChanged;

 private:
  void Assign(QString& field, const QString& value, SettingKind kind);

  QString locale_ = "en_US";
  QString gameLocale_ = "en_US";
};

}  // namespace tavlin
