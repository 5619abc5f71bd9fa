#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace tavlin {

/// The texts of one language. In `assets/` it is a folder with one file for each area of the game.
struct LanguageFile {
  /// The files of a folder such as "locale/fr_FR", joined in the order of their names.
  static std::optional<LanguageFile> Load(const QString& path);
  /// Those of the supported codes that have one.
  static std::vector<LanguageFile> LoadSupported();
  /// The name of the file for a supported code: British English reads the American one.
  static QString NameFor(const QString& locale);

  QString name;
  QByteArray bytes;
};

}  // namespace tavlin
