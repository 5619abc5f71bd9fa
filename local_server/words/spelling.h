#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "local_server/words/language.h"

namespace tavlin::server {

constexpr bool IsVowel(char letter) {
  return std::string_view("AEIOU").find(letter) != std::string_view::npos;
}

/// A line of a system word list (UTF-8) in the letters A to Z, or nothing for a name, a
/// possessive, an abbreviation or a numeral.
std::optional<std::string> FoldEntry(std::string_view entry, const Language& language);

}  // namespace tavlin::server
