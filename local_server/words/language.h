#pragma once

#include <span>
#include <string_view>

namespace tavlin::server {

/// A dictionary language: where its words come from and how they are cleaned up.
struct Language {
  std::string_view locale;
  std::string_view file;
  /// The lists are full of two-letter symbols and abbreviations; these stand in for all of them.
  std::string_view two_letter_words;
  /// Words that the server never plays or suggests itself. A final * matches any ending.
  std::string_view offensive_words;
  /// Nouns start with a capital, and an umlaut is written as its vowel and an E.
  bool german_spelling = false;
};

std::span<const Language> Languages();

/// Null for a locale without a dictionary.
const Language* FindLanguage(std::string_view locale);

}  // namespace tavlin::server
