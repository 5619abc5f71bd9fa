/*
 * Describes a player's statistics: one large root response and small nested schemas for scores,
 * opponents, streaks, counters and words. The nested ones take no number of their own. Only the
 * root carries one, along with thirty members numbered without a gap.
 */
#include "protocol/dto/statistics.h"

#include "protocol/pruvel/describe.h"

namespace tavlin::dto {

using pruvel::Nested;
using pruvel::Root;

// `opponentPublicId` comes after both scores, at 5. PlayerStatDto has a single `value` in their
// place, so the same member is 4 there.
constinit const Schema ScoreDto::kSchema = Nested<ScoreDto>("ScoreDto", [](auto& o, auto field) {
  field(1, o.opponentName);
  field(2, o.opponentPictureUrl);
  field(3, o.opponentScore);
  field(4, o.playerScore);
  field(5, o.opponentPublicId);
});

constinit const Schema PlayerStatDto::kSchema =
    Nested<PlayerStatDto>("PlayerStatDto", [](auto& o, auto field) {
      field(1, o.opponentName);
      field(2, o.opponentPictureUrl);
      field(3, o.value);
      field(4, o.opponentPublicId);
    });

// The maximum comes first, `max` at 1 and `current` at 2. SponsorPaySpace lists the same two names
// the other way round, at 3 and 2.
constinit const Schema WinStreakDto::kSchema =
    Nested<WinStreakDto>("WinStreakDto", [](auto& o, auto field) {
      field(1, o.max);
      field(2, o.current);
    });

constinit const Schema CounterDto::kSchema =
    Nested<CounterDto>("CounterDto", [](auto& o, auto field) {
      field(1, o.min);
      field(2, o.max);
      field(3, o.count);
      field(4, o.sum);
    });

constinit const Schema WordStatDto::kSchema =
    Nested<WordStatDto>("WordStatDto", [](auto& o, auto field) { field(1, o.word); });

constinit const Schema UserStatsResponseDto::kSchema =
    Root<UserStatsResponseDto>("UserStatsResponseDto", 2381221322, [](auto& o, auto field) {
      field(1, o.nbWonGames);
      field(2, o.nbLostGames);
      field(3, o.nbWonCoins);
      field(4, o.bestScore);
      field(5, o.bestDeltaScore);
      field(6, o.bestWinStreak);
      field(7, o.favoriteOpponent);
      field(8, o.favoriteVictim);
      field(9, o.bestStollenPoints);
      field(10, o.bestShot);
      field(11, o.longestWordInAGame);
      field(12, o.maxPlayedLettersInAGame);
      field(13, o.maxStolenLettersInAGame);
      field(14, o.nbPlayedAnagram);
      field(15, o.nbPlayedNineLetter);
      field(16, o.lastPlayedDate);
      field(17, o.globalWinStreak);
      field(18, o.wordsCounter);
      field(19, o.scoresCounter);
      field(20, o.nbWonCoinsOfTheWeek);
      field(21, o.worseOpponent);
      // From here to `medals` the members follow PlayerProfileResponseDto exactly eleven higher:
      // `level` 22 against 11, `medals` 28 against 17. `cupBadges` breaks the pattern, 30 against
      // 20.
      field(22, o.level);
      field(23, o.score);
      field(24, o.scoreMinRange);
      field(25, o.scoreMaxRange);
      field(26, o.leagueCups);
      field(27, o.leagueLevel);
      field(28, o.medals);
      field(29, o.wrongWords);
      field(30, o.cupBadges);
    });

}  // namespace tavlin::dto
