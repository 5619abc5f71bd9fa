#pragma once

#include <QHash>
#include <QLocale>
#include <QObject>

#include "engine/core/event.h"
#include "foundation/localization/language_file.h"

namespace tavlin {

/// The texts of the current language by key. It starts in the language that was loaded last, or
/// else in the first it knows; `UserSettings::SetLocale` switches it.
class Localization : public QObject {
 public:
  static Localization& instance();
  /// `Get`, or the key while there is no instance.
  static QString Localize(const QString& key);

  /// The text under "<key> Mobile", or under the key, or else the key itself.
  QString Get(const QString& key) const;
  bool HasKey(const QString& key) const;

  const QString& currentLanguage() const { return mLanguage_; }
  /// A name without a file empties the table and leaves `currentLanguage` as it was.
  void SetCurrentLanguage(const QString& name);
  const QLocale& CultureInfo() const { return culinfo_; }

  QString startingLanguage = "English";
  std::vector<LanguageFile> languages = LanguageFile::LoadSupported();

  /// A language was loaded: whatever shows a text looks it up again.
  Event<> OnLocalize;
  /// `Get` found no text. Callers may also pass a finished text through it on purpose.
  Event<const QString&> OnMissingKey;

 private:
  Localization();
  void Load(const LanguageFile& file);

  QHash<QString, QString> mDictionary_;
  QString mLanguage_;
  QLocale culinfo_ = QLocale::c();
};

}  // namespace tavlin
