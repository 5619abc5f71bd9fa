/*
 * Joins the .txt files of a language folder into one buffer named after the folder, and collects
 * the supported languages that have one.
 */
#include "foundation/localization/language_file.h"

#include "engine/core/format.h"
#include "engine/core/resources.h"
#include "foundation/app_globals.h"

namespace tavlin {

std::optional<LanguageFile> LanguageFile::Load(const QString& path) {
  LanguageFile file{path.section('/', -1), {}};
  for (const QString& area : Resources::List(path)) {
    // The added line break keeps the last line of one file from running into the first entry of
    // the next.
    if (area.endsWith(".txt")) file.bytes += Resources::Read(area).value() + '\n';
  }
  return file.bytes.isEmpty() ? std::nullopt : std::optional(file);
}

std::vector<LanguageFile> LanguageFile::LoadSupported() {
  std::vector<LanguageFile> files;
  for (const QString& code : AppGlobals::SUPPORTED_LOCALES) {
    // A supported code without texts is left out.
    if (auto file = Load(Format("{0}/{1}", AppGlobals::LOCALES_DIR, code))) files.push_back(*file);
  }
  return files;
}

QString LanguageFile::NameFor(const QString& locale) {
  return locale == AppGlobals::LOCALE_EN_UK ? AppGlobals::LOCALE_EN_US : locale;
}

}  // namespace tavlin
