/*
 * Picks the tongue for a reply from a locale, a language tag or an Accept-Language list. The
 * request overload finds the header and hands its value to the text overload, which tries the
 * ranges from left to right.
 */
#include "local_server/world/tongue.h"

#include <optional>

namespace tavlin::server {
namespace {

std::optional<Tongue> Written(QStringView language) {
  constexpr std::array<std::pair<const char*, Tongue>, kTongues> kCodes{{
      {"en", Tongue::kEnglish},
      {"fr", Tongue::kFrench},
      {"it", Tongue::kItalian},
      {"es", Tongue::kSpanish},
      {"de", Tongue::kGerman},
      {"pt", Tongue::kPortuguese},
  }};
  for (const auto& [code, tongue] : kCodes) {
    if (language.compare(QLatin1StringView(code), Qt::CaseInsensitive) == 0) return tongue;
  }
  return std::nullopt;
}

}  // namespace

Tongue TongueOf(QStringView languages) {
  // Position decides, not weight: "en;q=0.5, fr" gives English.
  for (const QStringView range : languages.split(u',')) {
    const qsizetype semicolon = range.indexOf(u';');
    // A weight of 0 says "not this one".
    if (semicolon >= 0) {
      const QStringView weight = range.mid(semicolon + 1).trimmed();
      // A weight that is not a number reads as 0 and drops its range as well.
      if (weight.startsWith(u"q=") && weight.mid(2).toDouble() <= 0) continue;
    }
    // A separator that is not found gives -1, for which left() returns the whole view, so a plain
    // "de" passes through unchanged.
    QStringView language = range.left(semicolon).trimmed();
    for (const QChar separator : {u'-', u'_'})
      language = language.left(language.indexOf(separator));
    if (const auto tongue = Written(language)) return *tongue;
  }
  return Tongue::kEnglish;
}

Tongue TongueOf(const Request& request) {
  for (const auto& [name, value] : request.headers) {
    if (name.compare("Accept-Language", Qt::CaseInsensitive) == 0) {
      return TongueOf(QString::fromLatin1(value));
    }
  }
  return Tongue::kEnglish;
}

}  // namespace tavlin::server
