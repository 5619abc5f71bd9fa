#pragma once

#include <QMetaObject>
#include <QString>

#include <optional>

/// A `Q_GADGET` as XML: the class names the root and each property an element. A property is
/// another gadget, a `QStringList` or anything that converts to and from text.
namespace tavlin::XmlHelper {

QString SerializeGadget(const QMetaObject& type, const void* gadget);
void DeserializeGadget(const QString& xml, const QMetaObject& type, void* gadget);

/// Throws for a property of another type.
template <typename T>
QString Serialize(const T& value) {
  return SerializeGadget(T::staticMetaObject, &value);
}

template <typename T>
std::optional<QString> Serialize(const std::optional<T>& value) {
  return value ? std::optional(Serialize(*value)) : std::nullopt;
}

/// Nothing for an empty text. Throws `FormatError` for malformed XML or that of another type.
template <typename T>
std::optional<T> Deserialize(const QString& xml) {
  if (xml.isEmpty()) return std::nullopt;
  T value{};
  DeserializeGadget(xml, T::staticMetaObject, &value);
  return value;
}

}  // namespace tavlin::XmlHelper
