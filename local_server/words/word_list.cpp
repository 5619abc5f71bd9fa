/*
 * Loads a language's words and packs them into a trie held in one vector. Load gathers the words,
 * the constructor sorts them, removes repeats and counts letters, and Build lays out the nodes by
 * recursion. Contains then follows Next from the root, while IsOffensive scans a separate list of
 * patterns.
 */
#include "local_server/words/word_list.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <sstream>
#include <stdexcept>

#include "local_server/rules/board.h"
#include "local_server/words/spelling.h"

namespace tavlin::server {
namespace {

std::vector<std::string> SplitAtBlanks(std::string_view text) {
  std::istringstream stream{std::string(text)};
  return {std::istream_iterator<std::string>(stream), {}};
}

}  // namespace

const WordList& WordList::For(std::string_view locale) {
  const Language* language = FindLanguage(locale);
  if (!language) throw std::invalid_argument("no dictionary for " + std::string(locale));

  // The lock is held while a list loads, so a second caller waits instead of reading the file
  // again. Map entries never move, which keeps the returned references valid as other languages
  // are added. If Load throws, nothing is stored and the next call tries again.
  static std::mutex mutex;
  static std::map<const Language*, WordList> loaded;
  const std::scoped_lock lock(mutex);
  if (!loaded.contains(language)) loaded.emplace(language, Load(*language));
  return loaded.at(language);
}

WordList WordList::Load(const Language& language) {
  const std::string path = "/usr/share/dict/" + std::string(language.file);
  std::ifstream file(path);
  if (!file) throw std::runtime_error("the word list " + path + " is not installed");

  std::vector<std::string> words = SplitAtBlanks(language.two_letter_words);
  for (std::string entry; std::getline(file, entry);) {
    auto word = FoldEntry(entry, language);
    // Two-letter words come only from the language's own list, and a word longer than the board
    // could never be laid.
    if (word && word->size() > 2 && word->size() <= Board::kSize) words.push_back(*std::move(word));
  }
  return WordList(std::move(words), language.offensive_words);
}

WordList::WordList(std::vector<std::string> words, std::string_view offensive_words)
    : nodes_(1), offensive_(SplitAtBlanks(offensive_words)) {
  // The files are nearly sorted already, which suits a merge sort and is bad for a quicksort.
  std::ranges::stable_sort(words);
  // Folding creates repeats: "cote" and "côté" both give COTE. Build skips just one word that ends
  // at a node, so a second copy would have no letter left to sort it by.
  words.erase(std::unique(words.begin(), words.end()), words.end());
  for (const std::string& word : words) {
    for (const char letter : word) ++letter_counts_.at(letter - 'A');
  }
  Build(0, words, 0);
}

// The words must be sorted, unique and alike in their first `depth` letters. The one that ends
// here, if there is one, then comes first.
void WordList::Build(size_t node, std::span<const std::string> words, size_t depth) {
  if (!words.empty() && words.front().size() == depth) {
    nodes_[node].is_word = true;
    words = words.subspan(1);
  }
  for (const std::string& word : words) nodes_[node].next_letters |= 1U << (word[depth] - 'A');

  // Siblings lie side by side, so that a child is found by counting the letters before its own.
  size_t child = nodes_.size();
  // All children get their places before the recursion appends grandchildren. For AT, ATE and TO,
  // the root's A and T become nodes 1 and 2, and AT becomes node 3. Nodes are reached by index
  // because resizing may move them.
  nodes_[node].first_child = child;
  nodes_.resize(child + std::popcount<uint32_t>(nodes_[node].next_letters));
  while (!words.empty()) {
    const auto end = std::ranges::partition_point(
        words, [&](const std::string& word) { return word[depth] == words.front()[depth]; });
    Build(child++, {words.begin(), end}, depth + 1);
    words = {end, words.end()};
  }
}

bool WordList::Contains(std::string_view word) const {
  const Prefix* prefix = &Root();
  for (const char letter : word) {
    prefix = Next(*prefix, letter);
    if (!prefix) return false;
  }
  // Reaching a node proves only that some word starts this way.
  return prefix->is_word;
}

bool WordList::IsOffensive(std::string_view word) const {
  return std::ranges::any_of(offensive_, [&](std::string_view entry) {
    return entry.ends_with('*') ? word.starts_with(entry.substr(0, entry.size() - 1))
                                : word == entry;
  });
}

}  // namespace tavlin::server
