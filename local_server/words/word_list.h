#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "local_server/words/language.h"

namespace tavlin::server {

/// The playable words of one language, in the letters A to Z, as a trie that the move search
/// walks letter by letter. Immutable, so any thread may read it.
class WordList {
 public:
  /// The words that start with the same letters.
  struct Prefix {
    uint32_t next_letters : 26 = 0;  // Bit 0 is A.
    uint32_t is_word : 1 = 0;
    uint32_t first_child = 0;
  };

  /// The list of a language, read at its first use and then shared by the whole process. Throws
  /// for an unknown locale and for a list that is not installed.
  static const WordList& For(std::string_view locale);

  /// Reads the list afresh.
  static WordList Load(const Language& language);

  explicit WordList(std::vector<std::string> words, std::string_view offensive_words = {});

  bool Contains(std::string_view word) const;
  bool IsOffensive(std::string_view word) const;

  /// How often each letter occurs in the list, from A to Z.
  const std::array<int, 26>& LetterCounts() const { return letter_counts_; }

  const Prefix& Root() const { return nodes_.front(); }

  /// Null when no word goes on with that letter.
  const Prefix* Next(const Prefix& prefix, char letter) const {
    if (letter < 'A' || letter > 'Z') return nullptr;
    const uint32_t bit = 1U << (letter - 'A');
    if (!(prefix.next_letters & bit)) return nullptr;
    return &nodes_[prefix.first_child + std::popcount(prefix.next_letters & (bit - 1))];
  }

 private:
  void Build(size_t node, std::span<const std::string> words, size_t depth);

  std::vector<Prefix> nodes_;
  std::array<int, 26> letter_counts_{};
  std::vector<std::string> offensive_;
};

}  // namespace tavlin::server
