/*
 * Joins the chapters of the five areas into one list, in the order the areas are named.
 */
#include "tools/tour/chapters/chapters.h"

namespace tavlin::tour {

std::vector<Chapter> Chapters() {
  std::vector<Chapter> all;
  for (const auto area :
       {GameChapters, HomeChapters, AccountChapters, LeagueChapters, RarePopupChapters}) {
    std::ranges::move(area(), std::back_inserter(all));
  }
  return all;
}

}  // namespace tavlin::tour
