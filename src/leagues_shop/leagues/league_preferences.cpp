/*
 * Reads, writes and resets the league values of the preference store, where a tournament's result
 * waits until it can be shown. Plain values go through StoredValue, while the cup's theme is
 * stored as serialized bytes and may fail to decode.
 */
#include "leagues_shop/leagues/league_preferences.h"

#include <array>

#include "protocol/pruvel_helper.h"

namespace tavlin {
namespace {

// Indexed by the enum's value, so the order must follow TournamentType: CUP is 1 and gives "CUP".
constexpr std::array kTournamentTypeNames{"LEAGUE", "CUP"};

constexpr StoredValue<int> kPresentation{"isMyFirstLeague"};
constexpr int kPresentationNeeded = 1;
constexpr int kPresentationSeen = 2;

constexpr auto kRewardsThemeKey = "rewardsTheme";

}  // namespace

std::span<const char* const> NamesOf(TournamentType) { return kTournamentTypeNames; }
QString ToString(TournamentType type) { return kTournamentTypeNames.at(static_cast<size_t>(type)); }

dto::Ref<dto::LeagueClientLeagueTheme> LeaguePreferences::RewardsTheme() {
  const auto& store = UserPreferenceService::Registered();
  const auto stored = store.LoadBinaryValue(kRewardsThemeKey);
  if (!stored) return nullptr;
  try {
    return PruvelHelper::deserialize<dto::LeagueClientLeagueTheme>(*stored);
  } catch (const PruvelError&) {
    // Damaged bytes are moved out of the way and read as no theme, so the caller still has a
    // result to show.
    store.SetAsideDamaged(kRewardsThemeKey);
    return nullptr;
  }
}

void LeaguePreferences::SetRewardsTheme(const dto::Ref<dto::LeagueClientLeagueTheme>& theme) {
  auto& store = UserPreferenceService::Registered();
  if (theme) {
    store.SaveValue(kRewardsThemeKey, PruvelHelper::serialize(*theme));
  } else {
    store.DeleteKey(kRewardsThemeKey);
  }
}

void LeaguePreferences::ResetRewards() {
  CupTournamentFinished.Set(false);
  SetRewardsTheme(nullptr);
  HasRewardsToShow.Set(false);
  RewardsRank.Set(0);
  PoolRewardsCoins.Set(0);
  PoolRewardsJokers.Set(0);
  TopScoresRewardsCoins.Set(0);
  TopScoresRewardsJokers.Set(0);
  REWARDS_DIRECTION.Set(0);
  REWARDS_LEVELLEAGUE.Set(0);
  RewardsPoolMaxCount.Set(0);
}

void LeaguePreferences::ResetBeAbsent() {
  BE_ABSENT_TO_SHOW.Set(false);
  ABS_LASTLEVEL.Set(0);
  ABS_NEXTLEVEL.Set(0);
}

// A device that never stored the value reads 0, which is not 2, so the presentation is still
// needed there.
bool LeaguePreferences::IS_TUTORIAL_NEEDED() { return kPresentation() != kPresentationSeen; }

void LeaguePreferences::SetIsTutorialNeeded(bool needed) {
  kPresentation.Set(needed ? kPresentationNeeded : kPresentationSeen);
}

}  // namespace tavlin
