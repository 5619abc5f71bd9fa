/*
 * Turns a line of a word file into capitals from A to Z, or refuses it. FoldEntry eats the entry
 * from the front, one character at a time, and gives up at the first it cannot place, such as an
 * apostrophe; the finished word must then pass a few checks as a whole.
 */
#include "local_server/words/spelling.h"

#include <QRegularExpression>

namespace tavlin::server {
namespace {

// U+00C0 to U+00FF are this byte and one more, whose low five bits name the letter and whose
// sixth bit is set for lower case.
constexpr char kLatinLead = '\xC3';
// Indexed by the low five bits: é is C3 A9, and A9 & 1F is 9, an E. A question mark stands where
// no single letter fits, and makes FoldEntry refuse the word.
constexpr std::string_view kLatinLetters = "AAAAAA?CEEEEIIII?NOOOOO?OUUUUY?Y";
constexpr std::string_view kSharpS = "\u00df";
constexpr std::string_view kLigatureOe = "\u0153";

bool IsUmlaut(size_t latin) { return latin == 0x04 || latin == 0x16 || latin == 0x1C; }

bool IsRomanNumeral(const std::string& word) {
  static const QRegularExpression kNumeral("^C{0,3}(XC|XL|L?X{0,3})(IX|IV|V?I{0,3})$");
  return word.find_first_not_of("IVXLC") == std::string::npos &&
         kNumeral.match(QString::fromStdString(word)).hasMatch();
}

}  // namespace

std::optional<std::string> FoldEntry(std::string_view entry, const Language& language) {
  std::string word;
  while (!entry.empty()) {
    // A capital is accepted only as the first letter of a German entry; elsewhere it marks a name
    // or an abbreviation.
    const bool may_be_capital = word.empty() && language.german_spelling;
    const char first = entry.front();
    size_t length = 2;
    if (first >= 'a' && first <= 'z') {
      word += static_cast<char>(first - 'a' + 'A');
      length = 1;
    } else if (first >= 'A' && first <= 'Z' && may_be_capital) {
      word += first;
      length = 1;
    } else if (entry.starts_with(kSharpS)) {
      // The second byte of ß, 9F, lacks the lower-case bit, so this has to be tested before the
      // general Latin case.
      word += "SS";
    } else if (entry.starts_with(kLigatureOe)) {
      word += "OE";
    } else if (first == kLatinLead && entry.size() > 1 && ((entry[1] & 0x20) || may_be_capital)) {
      const size_t latin = entry[1] & 0x1F;
      word += kLatinLetters[latin];
      // "Äpfel" becomes AEPFEL.
      if (language.german_spelling && IsUmlaut(latin)) word += 'E';
    } else {
      return std::nullopt;
    }
    entry.remove_prefix(length);
  }
  // Y counts here, unlike in IsVowel, so that RHYTHM stays. An empty entry fails too, and so never
  // reaches the numeral pattern, which would match it.
  const bool pronounceable = word.find_first_of("AEIOUY") != std::string::npos;
  if (!pronounceable || word.find('?') != std::string::npos || IsRomanNumeral(word)) {
    return std::nullopt;
  }
  return word;
}

}  // namespace tavlin::server
