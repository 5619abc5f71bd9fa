#pragma once

#include <QLocale>
#include <QString>

#include <optional>

#include "engine/core/format.h"
#include "protocol/dto/dto_fwd.h"

/// The client's language rules: codes, texts with arguments, numbers and the keys of errors.
namespace tavlin::LocaleUtils {

QString GetWithList(const QString& key, const QStringList& arguments);

/// With the group separators and the decimal mark of the current language. `decimals` may be
/// `QLocale::FloatingPointShortest`, for as many as the value needs.
QString GetNumberFormatted(double value, int decimals);

/// How a value reads in a text for the player: a number as the language writes it, with the same
/// group separators as every other count on screen; anything else as `ToText` gives it. Texts that
/// are stored or sent keep `ToText`.
template <typename T>
QString Shown(const T& value) {
  if constexpr (std::is_arithmetic_v<T> && !std::same_as<T, bool> && !std::same_as<T, char> &&
                !std::same_as<T, char16_t>) {
    return GetNumberFormatted(static_cast<double>(value),
                              std::is_integral_v<T> ? 0 : QLocale::FloatingPointShortest);
  } else if constexpr (requires { value.has_value(); } && !std::constructible_from<QString, T>) {
    return value.has_value() ? Shown(*value) : QString();
  } else {
    return ToText(value);
  }
}

/// The text of a key with "{0}", "{1}"… filled in, numbers as `Shown` writes them. When that fails
/// it logs and gives the key.
template <typename... Args>
QString Get(const QString& key, const Args&... arguments) {
  return GetWithList(key, {Shown(arguments)...});
}

/// Whether the current language puts a noun in the singular for that count: for 1 only in
/// English, German, Spanish and Italian, for 0 and 1 in French and Brazilian Portuguese.
bool IsSingular(qint64 count);
/// The name of "RUBY", "COINS" or "JOKERS".
std::optional<QString> GetCurrencyLocale(const QString& currency);
/// The same for that many of it, in the singular where the language puts the count so.
std::optional<QString> GetCurrencyLocale(const QString& currency, qint64 count);
/// The text of `plural`, or of `singular` for a count that the language puts in the singular.
QString GetForCount(qint64 count, const QString& singular, const QString& plural);
/// Empty for the standard bet, and for the bets that the server names.
QString GetBetName(dto::BetTypeDto type);
QString GetBetName(const dto::BetConfDto& bet);

/// The supported code that suits the device's language best.
QString GetDeviceLocaleCode();
qint32 GetDeviceLocaleHash();
/// The code itself when it is supported or a debug code, else the first that begins with it.
std::optional<QString> GetSupportedLocaleCode(const QString& code);
/// Whether the code stands for the language of the interface.
bool LocaleEquals(const QString& code);
/// The language's name for analytics.
QString GetNameByLocaleCode(const QString& code);
/// The language's name for the player, as it stands on its own in a list or on a button.
QString GetLocaleNameByKey(const QString& code);
/// The same inside a sentence, where some languages write it in lower case.
QString GetLocaleNameInSentence(const QString& code);

/// A player's name as the player reads it: a guest's given name, which nobody chose, in the
/// language of the interface, whichever it was given in.
QString GetPlayerName(const QString& name);
/// The same for a label's argument, asked again at each change of language.
inline auto PlayerName(const QString& name) {
  return [name] { return GetPlayerName(name); };
}

QString GetErrorKeyWithPrefixAndCode(const QString& prefix, const QString& code);
QString GetErrorWithPrefixAndCode(const QString& prefix, const QString& code);
QString GetNetworkErrorKey(const QString& code);
QString GetErrorServerMaintenance();
/// Always a key, also for the maintenance: a text taken for a key would be shown as a code.
QString GetErrorKey(const dto::ErrorResponseDto* error, int statusCode, const QString& message);
QString GetError(const dto::ErrorResponseDto* error, int statusCode, const QString& message);
/// Throws `FormatError` when the text has a broken placeholder.
QString GetPlayWordError(const QString& code, const QString& word);

}  // namespace tavlin::LocaleUtils
