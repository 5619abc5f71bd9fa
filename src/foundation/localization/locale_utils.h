#pragma once

#include <QString>

#include <optional>

#include "engine/core/format.h"
#include "protocol/dto/dto_fwd.h"

/// The client's language rules: codes, texts with arguments, numbers and the keys of errors.
namespace tavlin::LocaleUtils {

QString GetWithList(const QString& key, const QStringList& arguments);

/// The text of a key with "{0}", "{1}"… filled in. When that fails it logs and gives the key.
template <typename... Args>
QString Get(const QString& key, const Args&... arguments) {
  return GetWithList(key, {ToText(arguments)...});
}

/// With the group separators and the decimal mark of the current language.
QString GetNumberFormatted(double value, int decimals);
/// The name of "RUBY", "COINS" or "JOKERS".
std::optional<QString> GetCurrencyLocale(const QString& currency);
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

QString GetErrorKeyWithPrefixAndCode(const QString& prefix, const QString& code);
QString GetErrorWithPrefixAndCode(const QString& prefix, const QString& code);
QString GetNetworkErrorKey(const QString& code);
QString GetErrorServerMaintenance();
/// A key, except that maintenance gives the text itself, which a look-up leaves as it is.
QString GetErrorKey(const dto::ErrorResponseDto* error, int statusCode, const QString& message);
QString GetError(const dto::ErrorResponseDto* error, int statusCode, const QString& message);
/// Throws `FormatError` when the text has a broken placeholder.
QString GetPlayWordError(const QString& code, const QString& word);

}  // namespace tavlin::LocaleUtils
