#pragma once

#include <QMetaEnum>
#include <QString>

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/core/format.h"

/// Works on any enumeration that knows its names, through `NamesOf` or `Q_ENUM`.
namespace tavlin::EnumUtils {

/// The members in ascending order.
template <typename T>
requires std::is_enum_v<T> std::vector<T> Members() {
  std::vector<T> members;
  if constexpr (requires { NamesOf(T{}); }) {
    for (size_t i = 0; i < NamesOf(T{}).size(); ++i) members.push_back(static_cast<T>(i));
  } else {
    const auto meta = QMetaEnum::fromType<T>();
    for (int i = 0; i < meta.keyCount(); ++i) members.push_back(static_cast<T>(meta.value(i)));
    std::ranges::sort(members);
  }
  return members;
}

/// The member of that name, whatever its letter case and the white space around it.
template <typename T>
std::optional<T> TryParseEnum(const QString& text) {
  for (const T member : Members<T>()) {
    if (ToText(member).compare(text.trimmed(), Qt::CaseInsensitive) == 0) return member;
  }
  return std::nullopt;
}

template <typename T>
T ParseEnum(const QString& text, T fallback) {
  return TryParseEnum<T>(text).value_or(fallback);
}

}  // namespace tavlin::EnumUtils
