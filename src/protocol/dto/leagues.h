/*
 * Defines the replies for a player's tournament status, ranking, rewards and history, built from a
 * few shared records. Most results come twice, once for the player's pool and once for the top
 * scores, and the prefix of a field says which is meant. LeagueClientFinishedDto, the summary of a
 * past league, is nested in both the status and the ranking reply, so one display routine can
 * serve both.
 */
#pragma once

// Tournaments, which are leagues or cups: status, ranking, rewards and history.

#include "protocol/dto/trophies.h"
#include "protocol/dto/values.h"

namespace tavlin::dto {

// FINISHED comes first and is the default of each `status` field below, so a default-constructed
// record looks finished and not UNKNOWN. Check that a reply really arrived before acting on its
// status.
enum class LeagueClientStatusDto : std::uint8_t {
  FINISHED,
  FINISHED_AND_REWARDABLE,
  NOT_FINISHED,
  NOT_STARTED,
  DOESNT_EXIST,
  UNKNOWN
};
Names NamesOf(LeagueClientStatusDto);

enum class LeagueZoneDto : std::uint8_t { RELEGATION, STAY, PROMOTION };
Names NamesOf(LeagueZoneDto);

enum class TournamentTypeDto : std::uint8_t { LEAGUE, CUP };
Names NamesOf(TournamentTypeDto);

/// The look of a league.
struct LeagueClientLeagueTheme {
  QString androidAssetBundleUrl;
  QString iOsAssetBundleUrl;
  QString historyImageUrl;
  QString colors;
  QString name;
  QString config;
  QString backgroundImagePath;
  QString badgeImagePath;
  static const Schema kSchema;
};

struct LeagueClientLeagueInfoDto {
  qint64 leagueId = 0;
  qint64 startDate = 0;
  qint64 endDate = 0;
  LeagueClientStatusDto status = LeagueClientStatusDto::FINISHED;
  Ref<LeagueClientLeagueTheme> theme;
  static const Schema kSchema;
};

// `lastLevel` has 64 bits while `nextLevel` is an int, so assigning the former to an int narrows
// it.
struct LeagueClientLevelEvolveDto {
  qint64 lastLevel = 0;
  int nextLevel = 0;
  static const Schema kSchema;
};

struct LeagueClientPlayerRankDto {
  QString name;
  QString picture;
  QString publicId;
  int rank = 0;
  int score = 0;
  int playerLevel = 0;
  static const Schema kSchema;
};

/// The reward of a bracket of ranks.
struct LeagueClientRewardDto {
  int startRanking = 0;
  int endRanking = 0;
  int nbCoins = 0;
  int nbJoker = 0;
  static const Schema kSchema;
};

struct LeagueClientRulesDto {
  qint64 leagueId = 0;
  qint64 startDate = 0;
  qint64 endDate = 0;
  int maxRewardedRank = 0;
  int maxPlayers = 0;
  LeagueClientStatusDto status = LeagueClientStatusDto::FINISHED;
  int nbRankPromoted = 0;
  int nbRankRelegate = 0;
  static const Schema kSchema;
};

/// The result of the last finished league.
struct LeagueClientFinishedDto {
  qint64 leagueId = 0;
  Ref<LeagueClientPlayerRankDto> poolRank;
  Ref<LeagueClientRewardDto> poolReward;
  LeagueClientStatusDto status = LeagueClientStatusDto::FINISHED;
  qint64 remainingRewardTime = 0;
  Ref<LeagueClientLeagueTheme> theme;
  int level = 0;
  int nextLevel = 0;
  // Comes from trophies.h, the reason for that include. The cup is a separate record, while
  // `tournamentType` says whether this was a league or a cup.
  Ref<LeagueCupDto> leagueCup;
  TournamentTypeDto tournamentType = TournamentTypeDto::LEAGUE;
  Ref<LeagueClientPlayerRankDto> topScoresRank;
  Ref<LeagueClientRewardDto> topScoresReward;
  static const Schema kSchema;
};

struct LeagueClientPlayerStatusDto {
  qint64 currentLeagueId = 0;
  qint64 remainingTime = 0;
  Ref<LeagueClientFinishedDto> finishedDto;
  Ref<LeagueClientLeagueTheme> theme;
  Ref<LeagueClientLevelEvolveDto> levelEvolve;
  int level = 0;
  // A bare number here, whereas the `poolRank` of LeagueClientFinishedDto is a whole player record
  // with name and score. The same holds for `topScoresRank`.
  int poolRank = 0;
  LeagueZoneDto leagueZone = LeagueZoneDto::RELEGATION;
  TournamentTypeDto tournamentType = TournamentTypeDto::LEAGUE;
  int topScoresRank = 0;
  static const Schema kSchema;
};

struct LeagueClientRankingDto {
  qint64 leagueId = 0;
  List<LeagueClientPlayerRankDto> poolRanking;
  Ref<LeagueClientFinishedDto> finishedDto;
  LeagueClientStatusDto status = LeagueClientStatusDto::FINISHED;
  qint64 remainingTime = 0;
  qint64 rewardRemainingTime = 0;
  Ref<LeagueClientLeagueTheme> theme;
  Ref<LeagueClientRulesDto> rules;
  int level = 0;
  TournamentTypeDto tournamentType = TournamentTypeDto::LEAGUE;
  List<LeagueClientPlayerRankDto> topScoresRanking;
  // One player's entry, as opposed to `topScoresRanking`, which is the list.
  Ref<LeagueClientPlayerRankDto> topScoresRank;
  static const Schema kSchema;
};

struct LeagueClientRewardsDto {
  qint64 leagueId = 0;
  // The pool has a list of rank brackets, but the top scores have a single reward record.
  List<LeagueClientRewardDto> poolRewards;
  LeagueClientStatusDto status = LeagueClientStatusDto::FINISHED;
  Ref<LeagueClientRewardDto> topScoresReward;
  static const Schema kSchema;
};

// Its elements give the dates, status and theme of a league but no rank or reward.
struct LeagueClientHistoryDto {
  List<LeagueClientLeagueInfoDto> leagues;
  static const Schema kSchema;
};

}  // namespace tavlin::dto
