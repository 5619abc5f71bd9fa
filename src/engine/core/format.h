#pragma once

#include <QMetaEnum>
#include <QString>
#include <QStringList>

#include <concepts>
#include <optional>
#include <stdexcept>
#include <string>

namespace tavlin {

/// The base of the errors that the client raises, with a message in Qt's string type.
class Error : public std::runtime_error {
 public:
  explicit Error(const QString& message) : std::runtime_error(message.toStdString()) {}
  QString message() const { return QString::fromUtf8(what()); }
};

/// A pattern with a broken brace, or a placeholder that has no argument.
class FormatError : public Error {
 public:
  using Error::Error;
};

/// The text of a value, the same on every device: "True" and "False", numbers with a point, an
/// enumeration by name when it has a `ToString` overload or a `Q_ENUM`, nothing for an absent one.
template <typename T>
QString ToText(const T& value) {
  if constexpr (std::same_as<T, bool>) {
    return value ? QStringLiteral("True") : QStringLiteral("False");
  } else if constexpr (std::same_as<T, char> || std::same_as<T, char16_t>) {
    return QChar(value);
  } else if constexpr (std::is_arithmetic_v<T>) {
    return QString::number(value);
  } else if constexpr (std::constructible_from<QString, T>) {
    return QString(value);
  } else if constexpr (std::same_as<T, std::string>) {
    return QString::fromStdString(value);
  } else if constexpr (requires { ToString(value); }) {
    return ToText(ToString(value));
  } else if constexpr (requires { qt_getEnumMetaObject(value); }) {
    const char* name = QMetaEnum::fromType<T>().valueToKey(static_cast<int>(value));
    return name ? QString(name) : QString::number(static_cast<int>(value));
  } else if constexpr (std::is_enum_v<T>) {
    return QString::number(static_cast<qint64>(value));
  } else if constexpr (requires { value.has_value(); }) {
    return value.has_value() ? ToText(*value) : QString();
  } else {
    return value.ToString();
  }
}

/// Replaces "{0}", "{1}"… in one pass, so that an argument is never read as a pattern. "{{" and
/// "}}" stand for braces. Throws `FormatError`.
QString FormatList(const QString& pattern, const QStringList& arguments);

template <typename... Args>
QString Format(const QString& pattern, const Args&... arguments) {
  return FormatList(pattern, {ToText(arguments)...});
}

}  // namespace tavlin
