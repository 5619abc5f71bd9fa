#pragma once

#include "tools/tour/visit.h"

namespace tavlin::tour {

/// A part of the tour, from a first launch against a server of its own. Its steps find everything
/// by object name, so that they work in every language.
struct Chapter {
  QString name;
  /// The local server's scenarios, separated by commas.
  QString scenario;
  std::function<void(Visit&)> play;
};

/// All of them, in order.
std::vector<Chapter> Chapters();

std::vector<Chapter> GameChapters();
std::vector<Chapter> HomeChapters();
std::vector<Chapter> AccountChapters();
std::vector<Chapter> LeagueChapters();
std::vector<Chapter> RarePopupChapters();

}  // namespace tavlin::tour
