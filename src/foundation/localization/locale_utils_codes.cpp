/*
 * Maps the device's language to one of the game's locale codes, and loose codes to supported ones.
 * `GetSupportedLocaleCode` is the common step: comparing two codes and naming a language for the
 * player both go through it, so a short code and its full form count as the same.
 */
#include <zlib.h>

#include "engine/core/log.h"
#include "engine/core/wiring.h"
#include "foundation/app_globals.h"
#include "foundation/localization/locale_utils.h"
#include "foundation/model/app_context.h"
#include "platform/system/device.h"

namespace tavlin::LocaleUtils {
namespace {

using namespace AppGlobals;

QString LocaleCodeFor(const QString& language, const QString& country) {
  static const QStringList kBritishSpelling{"GB", "IE", "NZ", "AU"};
  static const QHash<QString, QString> kByLanguage{{"th", LOCALE_EN_UK}, {"es", LOCALE_ES_ES},
                                                   {"it", LOCALE_IT_IT}, {"fr", LOCALE_FR_FR},
                                                   {"de", LOCALE_DE_DE}, {"pt", LOCALE_PT_BR}};
  // The country counts only for English: "en" with "IE" gives the British code, "en" with "US"
  // falls through to the American default. A language outside the table, such as "ja", gets that
  // default too.
  if (language == "en" && kBritishSpelling.contains(country)) return LOCALE_EN_UK;
  return kByLanguage.value(language, LOCALE_EN_US);
}

}  // namespace

QString GetDeviceLocaleCode() {
  try {
    // Inside the try, so that a failure to get the device also ends in the default code.
    const IDevice& device = Wiring::Get<IDevice>();
    const QString language = device.LocaleLanguage();
    const QString country = device.LocaleCountry();
    Log::Info("[LocaleUtils] GetDeviceLocaleCode - systemLang: {0}, systemCountry: {1}", language,
              country);
    return LocaleCodeFor(language, country);
  } catch (const std::exception& exception) {
    Log::Error(
        "[LocaleUtils] GetDeviceLocaleCode - Something fail when try to get systemLanguage then "
        "use the default one, Exception: {0}",
        exception.what());
    return LOCALE_EN_US;
  }
}

qint32 GetDeviceLocaleHash() {
  const QLocale::Language language = Wiring::Get<IDevice>().Locale().language();
  // Hashes the English name of the language, such as "French", without the country, so all
  // French-speaking regions share one value.
  const QByteArray name = QLocale::languageToString(language).toUtf8();
  // The checksum is unsigned; from 2^31 upward it comes out negative after the cast.
  return static_cast<qint32>(crc32_z(0, reinterpret_cast<const Bytef*>(name.constData()),
                                     static_cast<size_t>(name.size())));
}

std::optional<QString> GetSupportedLocaleCode(const QString& code) {
  // Debug codes have to match in full and come back unchanged.
  if (SPECIAL_DEBUG_LOCALES.contains(code)) return code;
  for (const QString& supported : SUPPORTED_LOCALES) {
    // With "fr_FR" in the list, "fr" and "FR" both find it. The order of the list decides between
    // several matches, and an empty code matches the first entry.
    if (supported.startsWith(code, Qt::CaseInsensitive)) return supported;
  }
  return std::nullopt;
}

bool LocaleEquals(const QString& code) {
  const auto current = GetSupportedLocaleCode(AppContext::Instance().UserSettings().Locale());
  // Without the first test two unsupported codes would count as equal, since both give nothing.
  return current && current == GetSupportedLocaleCode(code);
}

QString GetNameByLocaleCode(const QString& code) {
  static const QHash<QString, QString> kNames{
      {LOCALE_IT_IT, "Italian"}, {LOCALE_ES_ES, "Spanish"}, {LOCALE_EN_UK, "EnglishUK"},
      {LOCALE_FR_FR, "French"},  {LOCALE_DE_DE, "German"},  {LOCALE_PT_BR, "Portuguese"}};
  // Every code outside the table is reported as American English, an unsupported one included.
  return kNames.value(code, "EnglishUS");
}

QString GetLocaleNameByKey(const QString& code) {
  // An unsupported code leaves the bare prefix as the key to look up.
  return Get("Txt.LangName." + GetSupportedLocaleCode(code).value_or(QString()));
}

QString GetLocaleNameInSentence(const QString& code) {
  return Get("Txt.LangName.InSentence." + GetSupportedLocaleCode(code).value_or(QString()));
}

}  // namespace tavlin::LocaleUtils
