/*
 * Turns the texts of a reply into typed values. TryGetProperty looks up the key, and Parse picks
 * the reader for the type at compile time. A missing key and an unreadable text both come back as
 * an empty optional, and RemoteSetting then decides what that does to its value.
 */
#include "server_client/config/remote_properties.h"

#include <QRegularExpression>

#include <cmath>
#include <utility>

#include "engine/core/log.h"

namespace tavlin {
namespace {

std::optional<bool> ParseBool(const QString& text) {
  if (text.compare(u"true", Qt::CaseInsensitive) == 0) return true;
  if (text.compare(u"false", Qt::CaseInsensitive) == 0) return false;
  return std::nullopt;
}

template <std::integral T>
std::optional<T> ParseInteger(const QString& text) {
  bool ok = false;
  const qint64 value = text.toLongLong(&ok);
  // A number outside the type's range is refused, not cut down: "300" as quint8 and "-1" as
  // quint32 both give nothing.
  if (!ok || !std::in_range<T>(value)) return std::nullopt;
  return static_cast<T>(value);
}

std::optional<double> ParseReal(QString text) {
  // Commas group the digits of the integer part, and are an error anywhere else.
  static const QRegularExpression kGroupedDigits(R"(^[+-]?\d[\d,]*)");
  QString integer_part = kGroupedDigits.match(text).captured();
  // Taken before remove() shortens the string in place: in "1,234.5" the 5 characters "1,234" give
  // way to "1234", which leaves "1234.5".
  const qsizetype length = integer_part.size();
  text.replace(0, length, integer_part.remove(','));

  bool ok = false;
  const double value = text.toDouble(&ok);
  if (!ok || !std::isfinite(value)) return std::nullopt;
  return value;
}

template <typename T>
std::optional<T> Parse(const QString& text) {
  // bool is itself an integral type, so its branch has to stand before the integral one.
  if constexpr (std::same_as<T, QString>) {
    return text;
  } else if constexpr (std::same_as<T, bool>) {
    return ParseBool(text.trimmed());
  } else if constexpr (std::integral<T>) {
    return ParseInteger<T>(text);
  } else {
    return ParseReal(text.trimmed());
  }
}

}  // namespace

template <typename T>
std::optional<T> RemoteProperties::TryGetProperty(const QString& key) const {
  const auto text = texts_.constFind(key);
  if (text == texts_.cend()) return std::nullopt;

  auto value = Parse<T>(*text);
  if (!value) Log::Warning("SvcConfigManager: Parsing Error for property '{0}'.", key);
  return value;
}

// The template's body is visible only in this file, so a RemoteSetting of a type without a line
// here would not link.
template std::optional<bool> RemoteProperties::TryGetProperty(const QString&) const;
template std::optional<quint8> RemoteProperties::TryGetProperty(const QString&) const;
template std::optional<int> RemoteProperties::TryGetProperty(const QString&) const;
template std::optional<quint32> RemoteProperties::TryGetProperty(const QString&) const;
template std::optional<qint64> RemoteProperties::TryGetProperty(const QString&) const;
template std::optional<double> RemoteProperties::TryGetProperty(const QString&) const;
template std::optional<QString> RemoteProperties::TryGetProperty(const QString&) const;

}  // namespace tavlin
