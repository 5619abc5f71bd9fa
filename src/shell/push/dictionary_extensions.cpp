/*
 * Turns loosely typed map values into the type a caller asks for. The type of the fallback picks
 * the `GetValueOrElse` overload, which hands `Read` the matching converter. A converter reports
 * failure as an empty optional, and `Read` is the one place that logs it and substitutes the
 * fallback.
 */
#include "shell/push/dictionary_extensions.h"

#include <cmath>
#include <optional>
#include <utility>

#include "engine/core/log.h"

namespace tavlin::DictionaryExtensions {
namespace {

bool IsText(const QVariant& value) { return value.typeId() == QMetaType::QString; }

std::optional<QString> AsText(const QVariant& value) {
  if (value.typeId() == QMetaType::Bool) return ToText(value.toBool());
  if (value.isNull() || !value.canConvert<QString>()) return std::nullopt;
  return value.toString();
}

template <typename Integer>
std::optional<Integer> AsInteger(const QVariant& value) {
  // Keeps out doubles too large for a qint64. The negated `<` also catches NaN, which fails every
  // comparison.
  if (value.typeId() == QMetaType::Double && !(std::abs(value.toDouble()) < 0x1p63)) return {};
  bool ok = false;
  const qint64 number = value.toLongLong(&ok);
  // 2147483648 parses as a qint64 but is refused for `int`, where a plain cast would change its
  // value.
  if (!ok || !std::in_range<Integer>(number)) return std::nullopt;
  return static_cast<Integer>(number);
}

std::optional<bool> AsBool(const QVariant& value) {
  if (!IsText(value)) return AsText(value) ? std::optional(value.toBool()) : std::nullopt;
  const QString text = value.toString().trimmed().toLower();
  // Other text fails, whereas `QVariant::toBool` would read "no" as true.
  if (text == "true" || text == "1") return true;
  if (text == "false" || text == "0") return false;
  return std::nullopt;
}

std::optional<QList<qint64>> AsList(const QVariant& value) {
  const auto text = AsText(value);
  if (!text) return std::nullopt;
  QList<qint64> numbers;
  // One bad part rejects the whole list: "5,,7" gives 5 and 7, but "5,x" gives nothing. Empty text
  // is an empty list, not a failure.
  for (const QString& part : text->split(',', Qt::SkipEmptyParts)) {
    const auto number = AsInteger<qint64>(part);
    if (!number) return std::nullopt;
    numbers << *number;
  }
  return numbers;
}

template <typename T>
T Read(const QVariantMap& map, const QString& key, const T& fallback, const char* type,
       std::optional<T> (*convert)(const QVariant&)) {
  if (const auto value = convert(map[key])) return *value;
  Log::Warning("Cannot parse {0} value for key='{1}', value='{2}'", type, key, AsText(map[key]));
  return fallback;
}

}  // namespace

bool GetValueOrElse(const QVariantMap& map, const QString& key, bool fallback) {
  return Read(map, key, fallback, "bool", AsBool);
}

int GetValueOrElse(const QVariantMap& map, const QString& key, int fallback) {
  return Read(map, key, fallback, "int", AsInteger<int>);
}

qint64 GetValueOrElse(const QVariantMap& map, const QString& key, qint64 fallback) {
  return Read(map, key, fallback, "long", AsInteger<qint64>);
}

// Pass a QString as the fallback: a bare literal would convert to `bool` and select that overload.
QString GetValueOrElse(const QVariantMap& map, const QString& key, const QString& fallback) {
  return Read(map, key, fallback, "string", AsText);
}

QList<qint64> GetValueOrElse(const QVariantMap& map, const QString& key,
                             const QList<qint64>& fallback) {
  return Read(map, key, fallback, "long[]", AsList);
}

}  // namespace tavlin::DictionaryExtensions
