#include "foundation/model/user_settings.h"

#include "foundation/localization/localization.h"

namespace tavlin {

void UserSettings::SetLocale(const QString& locale) {
  Assign(locale_, locale, SettingKind::LOCALE);
  Localization::instance().SetCurrentLanguage(LanguageFile::NameFor(locale_));
}

void UserSettings::SetGameLocale(const QString& locale) {
  Assign(gameLocale_, locale, SettingKind::GAME_LOCALE);
}

void UserSettings::Assign(QString& field, const QString& value, SettingKind kind) {
  if (field == value) return;
  field = value;
  OnChanged(kind);
}

}  // namespace tavlin
