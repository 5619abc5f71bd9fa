/*
 * Walks the pattern once, copying plain characters, folding doubled braces and inserting
 * arguments, and throws at the first brace that fits neither use.
 */
#include "engine/core/format.h"

#include <algorithm>

namespace tavlin {

QString FormatList(const QString& pattern, const QStringList& arguments) {
  QString text;
  text.reserve(pattern.size());
  for (qsizetype at = 0; at < pattern.size(); ++at) {
    const QChar c = pattern[at];
    if (c != u'{' && c != u'}') {
      text += c;
      continue;
    }
    if (at + 1 < pattern.size() && pattern[at + 1] == c) {
      text += pattern[++at];
      continue;
    }

    // A lone closing brace also gets -1, so it fails like an unclosed one.
    const qsizetype close = c == u'{' ? pattern.indexOf(u'}', at) : -1;
    if (close < 0) throw FormatError("Unmatched brace in \"" + pattern + '"');
    const QStringView digits = QStringView(pattern).sliced(at + 1, close - at - 1);
    bool is_number = false;
    const int index = digits.toInt(&is_number);
    // The conversion alone accepts a sign; the digit check keeps "{-1}" from becoming a negative
    // index.
    if (!is_number || !std::ranges::all_of(digits, [](QChar d) { return d.isDigit(); })) {
      throw FormatError("Malformed placeholder in \"" + pattern + '"');
    }
    if (index >= arguments.size()) {
      throw FormatError("No argument for a placeholder in \"" + pattern + '"');
    }
    text += arguments[index];
    at = close;
  }
  return text;
}

}  // namespace tavlin
