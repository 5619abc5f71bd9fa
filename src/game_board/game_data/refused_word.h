#pragma once

#include <QPoint>
#include <QString>

#include <functional>
#include <vector>

#include "protocol/dto/letters.h"

namespace tavlin {

/// The text in a cell; empty for an empty cell and beyond the edge.
using TextAt = std::function<QString(QPoint)>;

/// The cells of `word` when exactly that word starts in this cell and runs that way; else none.
std::vector<QPoint> TestWord(const QString& word, QPoint start, bool isHorizontal,
                             const TextAt& text_at);

/// Where a word that the server refused lies: it runs through one of the letters just placed.
std::vector<QPoint> FindRefusedWord(const QString& word, const std::vector<dto::LetterDto>& placed,
                                    const TextAt& text_at);

/// The word that the server refused last, and how the player was asked about it. It outlives the
/// board, which is opened anew after the shop, and holds while the game stays at that version.
struct Refusal {
  qint64 game = -1;
  int version = -1;
  QString word;
  /// A popup has asked about it, the one that tells what the dictionary holds when `explained`.
  bool asked = false;
  bool explained = false;
};

Refusal& LastRefusal();

}  // namespace tavlin
