#pragma once

#include "foundation/preferences/user_preference_service.h"
#include "protocol/dto/leagues.h"

namespace tavlin {

/// One value of the preference store, which reads like a getter. Missing or damaged, it is `T{}`.
template <typename T>
struct StoredValue {
  T operator()() const {
    if constexpr (std::same_as<T, bool>) {
      return UserPreferenceService::Registered().LoadBoolValue(key);
    } else {
      return UserPreferenceService::Registered().LoadValue<T>(key);
    }
  }

  void Set(T value) const {
    if constexpr (std::same_as<T, bool>) {
      UserPreferenceService::Registered().SaveBoolValue(key, value);
    } else {
      UserPreferenceService::Registered().SaveValue(key, value);
    }
  }

  const char* key;
};

enum class TournamentType { LEAGUE, CUP };
std::span<const char* const> NamesOf(TournamentType);
QString ToString(TournamentType type);

/// What `SvcLeagues` remembers across restarts. It belongs to the device, not to a player.
struct LeaguePreferences {
  // The result of the last tournament, until it has been shown.
  static constexpr StoredValue<bool> HasRewardsToShow{"hasRewards"};
  static constexpr StoredValue<int> RewardsRank{"rewardsRankKey"};
  static constexpr StoredValue<int> RewardsPoolMaxCount{"rewardsPoolKey"};
  static constexpr StoredValue<int> PoolRewardsCoins{"rewardsCoinsKey"};
  static constexpr StoredValue<int> PoolRewardsJokers{"rewardsJokersKey"};
  static constexpr StoredValue<int> TopScoresRewardsCoins{"topScoresRewardsCoinsKey"};
  static constexpr StoredValue<int> TopScoresRewardsJokers{"topScoresRewardsJokersKey"};
  static constexpr StoredValue<int> REWARDS_LEVELLEAGUE{"rewardsLevelLeague"};
  /// Above 0 for a promotion, below for a relegation.
  static constexpr StoredValue<qint64> REWARDS_DIRECTION{"rewardsDirection"};
  static constexpr StoredValue<bool> CupTournamentFinished{"cupTournamentFinished"};
  /// The finished cup's look, which the server tells only with the result. Null when there was
  /// none or what is stored cannot be read: the result is then shown in the default look.
  static dto::Ref<dto::LeagueClientLeagueTheme> RewardsTheme();
  static void SetRewardsTheme(const dto::Ref<dto::LeagueClientLeagueTheme>& theme);
  static void ResetRewards();

  // A change of league while the player was away, until it has been shown.
  static constexpr StoredValue<bool> BE_ABSENT_TO_SHOW{"beLeagueAbsent"};
  static constexpr StoredValue<qint64> ABS_LASTLEVEL{"absLastLevel"};
  static constexpr StoredValue<qint64> ABS_NEXTLEVEL{"absNextLevel"};
  static void ResetBeAbsent();

  // The running tournament. A logout leaves these.
  static constexpr StoredValue<TournamentType> CurrentTournamentType{"tournamentType"};
  static constexpr StoredValue<qint64> LastTournamentId{"LastTournamentId"};
  static constexpr StoredValue<bool> HasCupWelcomeMessageToShow{"hasCupWelcomeMessage"};
  static constexpr StoredValue<bool> IsRankedInTopScores{"IsRankedInTopScores"};
  static constexpr StoredValue<bool> RankedInTopScoresAlertVisible{"RankedInTopScoresAlertVisible"};
  static void ResetHasHasCupWelcomeMessageToShow() { HasCupWelcomeMessageToShow.Set(false); }

  /// True until the leagues presentation was shown on this device.
  static bool IS_TUTORIAL_NEEDED();
  static void SetIsTutorialNeeded(bool needed);
};

}  // namespace tavlin
