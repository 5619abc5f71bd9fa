/*
 * Turns keys, counts, bets and server errors into text in the current language. Most lookups pass
 * through `Get` and `GetWithList`, which take the text from `Localization` and fill in the
 * arguments. Error texts are found in two steps: a key is composed from a prefix and a code, then
 * looked up like any other.
 */
#include "foundation/localization/locale_utils.h"

#include "engine/core/log.h"
#include "foundation/localization/localization.h"
#include "protocol/dto/error.h"
#include "protocol/dto/game_configs.h"
#include "protocol/guest_name.h"

namespace tavlin::LocaleUtils {
namespace {

constexpr int kStatusServiceUnavailable = 503;

// Either sign is enough, and `error` may be null when only a status is known.
bool IsMaintenance(const dto::ErrorResponseDto* error, int statusCode) {
  return statusCode == kStatusServiceUnavailable || (error && error->code == "HS0503");
}

}  // namespace

QString GetWithList(const QString& key, const QStringList& arguments) {
  try {
    return FormatList(Localization::instance().Get(key), arguments);
  } catch (const FormatError& error) {
    // A broken translation costs only its own text: the player sees the key and the log says why.
    Log::Error("[LocaleUtils] Cannot format the text of {0}: {1}", key, error.message());
    return key;
  }
}

QString GetNumberFormatted(double value, int decimals) {
  QLocale culture = Localization::instance().CultureInfo();
  // Works on a copy, so the shared locale keeps its options. The reset matters for `QLocale::c()`,
  // which omits group separators by default and is what `CultureInfo` holds before a language is
  // loaded.
  culture.setNumberOptions(QLocale::DefaultNumberOptions);
  return culture.toString(value, 'f', decimals);
}

bool IsSingular(qint64 count) {
  const QLocale::Language language = Localization::instance().CultureInfo().language();
  const bool zero_is_singular = language == QLocale::French || language == QLocale::Portuguese;
  // With 0, French takes the singular and English the plural; 1 is singular in each language.
  return count == 1 || (zero_is_singular && count == 0);
}

std::optional<QString> GetCurrencyLocale(const QString& currency) {
  if (currency == "RUBY") return Get("labelRubis");
  if (currency == "COINS") return Get("labelCoins");
  if (currency == "JOKERS") return Get("labelJoker");
  return std::nullopt;
}

std::optional<QString> GetCurrencyLocale(const QString& currency, qint64 count) {
  // One ruby reads "labelRubis.Singular" and five read "labelRubis". An unknown currency gives
  // nothing, which leaves the choice of text to the caller.
  if (currency == "RUBY") return GetForCount(count, "labelRubis.Singular", "labelRubis");
  if (currency == "COINS") return GetForCount(count, "labelCoins.Singular", "labelCoins");
  if (currency == "JOKERS") return GetForCount(count, "labelJoker.Singular", "labelJoker");
  return std::nullopt;
}

QString GetForCount(qint64 count, const QString& singular, const QString& plural) {
  return Get(IsSingular(count) ? singular : plural);
}

QString GetBetName(dto::BetTypeDto type) {
  using enum dto::BetTypeDto;
  if (type == CRAZY_TIME_BET) return Get("Txt.Bet.Type.Name.Crazy.Time");
  if (type == HAPPY_HOUR_BET) return Get("Txt.Bet.Type.Name.Happy.Hour");
  if (type == MODE_SEVEN_BET) return Get("Txt.Bet.Type.Name.Mode.Seven");
  return {};
}

QString GetBetName(const dto::BetConfDto& bet) {
  using enum dto::BetTypeDto;
  // These two types carry their name in the configuration; the others are named by type, with an
  // empty result for a type that has no text.
  return bet.type == PRO_BET || bet.type == FLASH_BET ? bet.name : GetBetName(bet.type);
}

QString GetPlayerName(const QString& name) {
  // Only a name in which `GuestNumber` finds a number is rebuilt from the translated text; any
  // other is returned untouched.
  const auto number = GuestNumber(name);
  return number ? Get("Txt.Account.GuestName", *number) : name;
}

QString GetErrorKeyWithPrefixAndCode(const QString& prefix, const QString& code) {
  // An empty code still gives a usable key: "Error_NET_" becomes "Error_NET_Unspecified".
  return prefix + (code.isEmpty() ? "Unspecified" : code);
}

QString GetErrorWithPrefixAndCode(const QString& prefix, const QString& code) {
  return Get(GetErrorKeyWithPrefixAndCode(prefix, code));
}

QString GetNetworkErrorKey(const QString& code) {
  return GetErrorKeyWithPrefixAndCode("Error_NET_", code);
}

QString GetErrorServerMaintenance() {
  return Localization::instance().Get(GetNetworkErrorKey("MAINTENANCE_1"));
}

QString GetErrorKey(const dto::ErrorResponseDto* error, int statusCode, const QString& message) {
  // Maintenance goes first, so a 503 gives its key whatever code the error carries.
  if (IsMaintenance(error, statusCode)) return GetNetworkErrorKey("MAINTENANCE_1");
  // Any answer from the server settles the key here: status 500 without an error object gives
  // "Error_NET_Unspecified". The message is looked at only when there is neither an error object
  // nor a positive status.
  if (error || statusCode > 0) return GetNetworkErrorKey(error ? error->code : QString());
  if (message == "network_unreachable") return GetNetworkErrorKey("UNREACHABLE");
  // Compared as a whole, so this has to stay the exact wording of the message.
  if (message == "Failed to read past end of stream.") return GetNetworkErrorKey("Unspecified_2");
  return GetNetworkErrorKey({});
}

QString GetError(const dto::ErrorResponseDto* error, int statusCode, const QString& message) {
  return Get(GetErrorKey(error, statusCode, message));
}

QString GetPlayWordError(const QString& code, const QString& word) {
  // Formats directly instead of through `Get`, so a bad placeholder reaches the caller as an
  // exception.
  return Format(Localization::instance().Get(GetErrorKeyWithPrefixAndCode("Error_PLAY_", code)),
                word);
}

}  // namespace tavlin::LocaleUtils
