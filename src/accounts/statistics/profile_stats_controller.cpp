/*
 * Builds a profile's statistics block from prefabs and fills it with the figures last received.
 * Awake creates the children, then the shelf, and ends by displaying whatever UpdateStats has
 * stored so far; once built, UpdateStats displays at once. The two concrete types differ only in
 * IsCurrentPlayer, which decides whether the coins are created and is passed on to the ring.
 */
#include "accounts/statistics/profile_stats_controller.h"

#include "accounts/statistics/profile_camembert_controller.h"
#include "accounts/statistics/stat_fields.h"
#include "accounts/statistics/trophy_slots.h"
#include "engine/scene/qml_type.h"
#include "engine/scene/templates.h"
#include "server_client/config/svc_config_manager.h"

namespace tavlin {

TAVLIN_QML_ABSTRACT_TYPE(ProfileStatsController)
TAVLIN_QML_TYPE(ProfileMeStatsController)
TAVLIN_QML_TYPE(ProfileOtherStatsController)

void ProfileStatsController::Awake() {
  if (IsCurrentPlayer()) {
    // Each new child is moved to the front, so the ring, created last, ends up ahead of the coins.
    coinsStats_ = Instantiate<StatsValueController>(prefabCoins_, object());
    SetAsFirstSibling(coinsStats_->object());
  }
  camembert_ = Instantiate<ProfileCamembertController>(prefabCamembert_, object());
  SetAsFirstSibling(camembert_->object());
  BuildShelf();
  DisplayStats();
}

void ProfileStatsController::BuildShelf() {
  if (cupsContainers_.isEmpty()) return Log::Error("there is no cups container set");

  // Levels run on from shelf to shelf: the first holds 0 to 4, the second 5 to 7, the third 8 and
  // 9. The assertion stops the build if the highest league level changes and the capacities do
  // not.
  constexpr std::array kCapacities{5, 3, 2};
  static_assert(kCapacities[0] + kCapacities[1] + kCapacities[2] ==
                SvcConfigManager::LeagueMaxLevel() + 1);
  int level = 0;
  for (int shelf = 0; shelf < std::ssize(kCapacities); ++shelf) {
    // The shelves already filled stay. With a single container only levels 0 to 4 get a place, and
    // a cup won at level 6 ends in DisplayCup's error.
    if (shelf == cupsContainers_.size()) {
      return Log::Error("there is no cups container at index: {0}, len: {1}", shelf,
                        cupsContainers_.size());
    }
    for (int place = 0; place < kCapacities.at(shelf); ++place) {
      Instantiate(prefabCup_, cupsContainers_[shelf], {{"level", level++}});
    }
  }
}

void ProfileStatsController::UpdateStats(ProfileStats stats) {
  stats_ = std::move(stats);
  // Only Awake sets the ring, so a null one means that there are no children to fill yet.
  if (camembert_) DisplayStats();
}

void ProfileStatsController::DisplayStats() {
  if (coinsStats_) coinsStats_->SetValue(stats_.gain);
  camembert_->UpdateStats(stats_.won, stats_.lost, IsCurrentPlayer());
  badgesController_->SetBadges(stats_.cupBadges);
  for (const auto& cup : stats_.leagueCups.NonNull()) {
    if (cup->amount > 0) DisplayCup(*cup);
  }
}

void ProfileStatsController::DisplayCup(const dto::LeagueCupDto& cup) {
  // Inactive slots are searched too, so a cup finds its place while that part of the block is
  // hidden.
  for (auto* slot :
       GetComponentsInChildren<ProfileCupController>(object(), Search::kIncludeInactive)) {
    if (slot->cupLevel == cup.level) return slot->Init(cup.amount);
  }
  Log::Error("[_FindCupDisplayerByLevel] we don't have cup displayer for level {0}", cup.level);
}

int ProfileStatsController::MedalTotal() const {
  int total = 0;
  // A negative amount counts as 0: amounts of 2, -1 and 3 total 5.
  for (const auto& medal : stats_.medals.NonNull()) total += std::max(medal->amount, 0);
  return total;
}

}  // namespace tavlin

#include "moc_profile_stats_controller.cpp"
