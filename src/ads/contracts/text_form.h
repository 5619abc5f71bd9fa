#pragma once

#include "engine/core/format.h"

namespace tavlin {

/// One "Name: value" pair of an ad record's text form.
struct TextPair {
  TextPair(const char* name, const auto& value) : text(QString(name) + ": " + ToText(value)) {}
  QString text;
};

/// The way in which the ad records print in the log.
inline QString TextForm(std::initializer_list<TextPair> pairs) {
  QStringList texts;
  for (const TextPair& pair : pairs) texts << pair.text;
  return texts.join(", ");
}

}  // namespace tavlin
