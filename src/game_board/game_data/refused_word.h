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

}  // namespace tavlin
