/*
 * Checks two pure rules of the opponents screen, where a released drag settles and how favourites
 * are sorted, without building any view.
 */
#include <gmock/gmock.h>

#include "home/opponents/opponents_view.h"
#include "home/opponents/party_with_favorite_or_last_opponents_view.h"
#include "support/printers.h"

namespace tavlin::test {
namespace {

TEST(Opponents, AReleasedDragGoesToTheNearerTabUnlessItIsAFlick) {
  const struct {
    double position, velocity;
    // Below 0.5 the favourites are nearer, and 0.5 itself is not. A speed of 400 leaves that
    // choice alone, while 600 overrides it in either direction.
    bool favorites;
  } kDrags[] = {{0.4, -600, false}, {0.4, -400, true}, {0.6, 600, true}, {0.5, 400, false}};
  for (const auto& [position, velocity, favorites] : kDrags) {
    EXPECT_EQ(OpponentsView::SettlesOnFavorites(position, velocity), favorites) << velocity;
  }
}

TEST(Opponents, FavouritesAreSortedWithCapitalsFirstAndTheNamelessLast) {
  dto::List<dto::FriendsStatsListItemDto> favorites;
  // A plain comparison would put the empty name first.
  for (const char* name : {"", "bz", "Ba"}) favorites.push_back(dto::FriendsStatsListItemDto{name});
  PartyWithFavoriteOrLastOpponentsView::SortByName(favorites);

  QStringList names;
  for (const auto& favorite : favorites) names << favorite->opponentName;
  EXPECT_THAT(names, testing::ElementsAre("Ba", "bz", ""));
}

}  // namespace
}  // namespace tavlin::test
