/*
 * Ties the league, ranking and reward messages to field numbers and supplies the text names of
 * three enumerations. The schemas here are all roots, each with a number of its own. Members such
 * as `status`, `theme` and `level` recur in several of them under different numbers, so a field
 * number means something only inside its own schema.
 */
#include "protocol/dto/leagues.h"

#include "protocol/pruvel/describe.h"

namespace tavlin::dto {

using pruvel::Root;

// The parameter is unnamed because only its type matters: overload resolution uses it to pick this
// list, whatever value is passed. The strings carry no explicit values, so their order is all that
// can link them to the enumeration.
Names NamesOf(LeagueClientStatusDto) {
  // Static storage keeps the array alive after the return. With an ordinary local, a result that
  // refers to the array would dangle.
  static constexpr const char* kNames[] = {"FINISHED",     "FINISHED_AND_REWARDABLE",
                                           "NOT_FINISHED", "NOT_STARTED",
                                           "DOESNT_EXIST", "UNKNOWN"};
  return kNames;
}

// Counted from zero, RELEGATION is at 0, STAY at 1 and PROMOTION at 2. A name inserted in front
// would move all three up by one.
Names NamesOf(LeagueZoneDto) {
  static constexpr const char* kNames[] = {"RELEGATION", "STAY", "PROMOTION"};
  return kNames;
}

Names NamesOf(TournamentTypeDto) {
  static constexpr const char* kNames[] = {"LEAGUE", "CUP"};
  return kNames;
}

constinit const Schema LeagueClientLeagueTheme::kSchema =
    Root<LeagueClientLeagueTheme>("LeagueClientLeagueTheme", 1091418496, [](auto& o, auto field) {
      field(1, o.androidAssetBundleUrl);
      field(2, o.iOsAssetBundleUrl);
      field(3, o.historyImageUrl);
      field(4, o.colors);
      field(5, o.name);
      field(6, o.config);
      field(7, o.backgroundImagePath);
      field(8, o.badgeImagePath);
    });

// Here `status` is 4 and `theme` is 5. LeagueClientFinishedDto also has `status` at 4 but `theme`
// at 6, so lines can't be copied between the two without checking the numbers.
constinit const Schema LeagueClientLeagueInfoDto::kSchema = Root<LeagueClientLeagueInfoDto>(
    "LeagueClientLeagueInfoDto", 4176245832, [](auto& o, auto field) {
      field(1, o.leagueId);
      field(2, o.startDate);
      field(3, o.endDate);
      field(4, o.status);
      field(5, o.theme);
    });

constinit const Schema LeagueClientLevelEvolveDto::kSchema = Root<LeagueClientLevelEvolveDto>(
    "LeagueClientLevelEvolveDto", 4285630872, [](auto& o, auto field) {
      field(1, o.lastLevel);
      field(2, o.nextLevel);
    });

constinit const Schema LeagueClientPlayerRankDto::kSchema = Root<LeagueClientPlayerRankDto>(
    "LeagueClientPlayerRankDto", 3732823832, [](auto& o, auto field) {
      field(1, o.name);
      field(2, o.picture);
      field(3, o.publicId);
      field(4, o.rank);
      field(5, o.score);
      field(6, o.playerLevel);
    });

constinit const Schema LeagueClientRewardDto::kSchema =
    Root<LeagueClientRewardDto>("LeagueClientRewardDto", 332607062, [](auto& o, auto field) {
      field(1, o.startRanking);
      field(2, o.endRanking);
      field(3, o.nbCoins);
      field(4, o.nbJoker);
    });

// The first three numbers match LeagueClientLeagueInfoDto, then the two part: the reward and
// player limits take 4 and 5, which leaves `status` at 6 instead of 4.
constinit const Schema LeagueClientRulesDto::kSchema =
    Root<LeagueClientRulesDto>("LeagueClientRulesDto", 1568849538, [](auto& o, auto field) {
      field(1, o.leagueId);
      field(2, o.startDate);
      field(3, o.endDate);
      field(4, o.maxRewardedRank);
      field(5, o.maxPlayers);
      field(6, o.status);
      field(7, o.nbRankPromoted);
      field(8, o.nbRankRelegate);
    });

constinit const Schema LeagueClientFinishedDto::kSchema =
    Root<LeagueClientFinishedDto>("LeagueClientFinishedDto", 2287116467, [](auto& o, auto field) {
      field(1, o.leagueId);
      field(2, o.poolRank);
      field(3, o.poolReward);
      field(4, o.status);
      field(5, o.remainingRewardTime);
      field(6, o.theme);
      field(7, o.level);
      field(8, o.nextLevel);
      field(9, o.leagueCup);
      field(10, o.tournamentType);
      field(11, o.topScoresRank);
      field(12, o.topScoresReward);
    });

// Overlaps with LeagueClientRankingDto but is numbered separately: `finishedDto` is 3 in both,
// while `remainingTime` is 2 here and 5 there, and `theme` is 4 here and 7 there.
constinit const Schema LeagueClientPlayerStatusDto::kSchema = Root<LeagueClientPlayerStatusDto>(
    "LeagueClientPlayerStatusDto", 3837382738, [](auto& o, auto field) {
      field(1, o.currentLeagueId);
      field(2, o.remainingTime);
      field(3, o.finishedDto);
      field(4, o.theme);
      field(5, o.levelEvolve);
      field(6, o.level);
      field(7, o.poolRank);
      field(8, o.leagueZone);
      field(9, o.tournamentType);
      field(10, o.topScoresRank);
    });

constinit const Schema LeagueClientRankingDto::kSchema =
    Root<LeagueClientRankingDto>("LeagueClientRankingDto", 1893015651, [](auto& o, auto field) {
      field(1, o.leagueId);
      field(2, o.poolRanking);
      field(3, o.finishedDto);
      field(4, o.status);
      field(5, o.remainingTime);
      field(6, o.rewardRemainingTime);
      field(7, o.theme);
      field(8, o.rules);
      field(9, o.level);
      field(10, o.tournamentType);
      field(11, o.topScoresRanking);
      // The same member name is 11 in LeagueClientFinishedDto and 10 in
      // LeagueClientPlayerStatusDto.
      field(12, o.topScoresRank);
    });

constinit const Schema LeagueClientRewardsDto::kSchema =
    Root<LeagueClientRewardsDto>("LeagueClientRewardsDto", 1722238645, [](auto& o, auto field) {
      field(1, o.leagueId);
      field(2, o.poolRewards);
      field(3, o.status);
      // `topScoresReward` is 4 here and 12 in LeagueClientFinishedDto.
      field(4, o.topScoresReward);
    });

constinit const Schema LeagueClientHistoryDto::kSchema = Root<LeagueClientHistoryDto>(
    "LeagueClientHistoryDto", 1981137733, [](auto& o, auto field) { field(1, o.leagues); });

}  // namespace tavlin::dto
