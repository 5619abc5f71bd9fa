/*
 * Turns a successful status answer into the observable values that the league screens read. A
 * level change after an absence is noted first, then a finished tournament, then the running one,
 * and the whole status is passed on last. A finished tournament either starts a wait for its
 * rewards or publishes them.
 */
#include "engine/core/clock.h"
#include "leagues_shop/leagues/svc_leagues.h"
#include "server_client/config/svc_config_manager.h"

namespace tavlin {

void SvcLeagues::StatusResponseSuccess(
    const std::shared_ptr<dto::LeagueClientPlayerStatusDto>& status) {
  statusKey_.clear();
  // Equal levels are no change, so 4 to 4 raises no absence notice, while 4 to 3 does.
  if (const auto& change = status->levelEvolve; change && change->lastLevel != change->nextLevel) {
    ABS_LASTLEVEL.Set(change->lastLevel);
    ABS_NEXTLEVEL.Set(change->nextLevel);
    BE_ABSENT_TO_SHOW.Set(true);
  }
  if (status->finishedDto) NoteFinished(*status->finishedDto);
  if (status->currentLeagueId > 0) NoteRunning(*status);
  OnDataDtoLoaded(status);
}

void SvcLeagues::NoteFinished(const dto::LeagueClientFinishedDto& finished) {
  if (finished.status == dto::LeagueClientStatusDto::FINISHED) {
    waitRewards_ = true;
    // The server sends a duration in milliseconds, so 60000 sets the deadline one minute from now.
    waitRewardsTime_ = Time::UtcNow().addMSecs(finished.remainingRewardTime);
  }
  if (finished.status != dto::LeagueClientStatusDto::FINISHED_AND_REWARDABLE) return;

  RewardsRank.Set(finished.poolRank.OrEmpty().rank);
  if (const auto& reward = finished.poolReward) {
    PoolRewardsCoins.Set(reward->nbCoins);
    PoolRewardsJokers.Set(reward->nbJoker);
  }
  if (const auto& bonus = finished.topScoresReward) {
    TopScoresRewardsCoins.Set(bonus->nbCoins);
    TopScoresRewardsJokers.Set(bonus->nbJoker);
  }
  REWARDS_LEVELLEAGUE.Set(finished.level);
  RewardsPoolMaxCount.Set(SvcConfigManager::Instance().LeaguesPoolMaxCount());
  // Positive for a rise, zero for a stay, negative for a fall: from 5 to 3 gives -2. Widening
  // first keeps the subtraction from overflowing.
  REWARDS_DIRECTION.Set(qint64{finished.nextLevel} - finished.level);
  const bool cup = finished.tournamentType == dto::TournamentTypeDto::CUP;
  CupTournamentFinished.Set(cup);
  // A league passes null, so that an earlier cup's theme does not stay behind.
  SetRewardsTheme(cup ? finished.theme : nullptr);
  ResetWaitRewards();
  // Last, so that half a result is never shown.
  HasRewardsToShow.Set(true);
}

void SvcLeagues::NoteRunning(const dto::LeagueClientPlayerStatusDto& status) {
  tournamentEndDate_ = Time::UtcNow().addMSecs(status.remainingTime);
  hasCurrentTournament_ = true;
  const bool cup = status.tournamentType == dto::TournamentTypeDto::CUP;
  CurrentTournamentType.Set(cup ? TournamentType::CUP : TournamentType::LEAGUE);

  // Ids are expected to grow. Only a higher one counts as new, so a repeated answer does not bring
  // the welcome back.
  if (LastTournamentId() < status.currentLeagueId) {
    LastTournamentId.Set(status.currentLeagueId);
    HasCupWelcomeMessageToShow.Set(true);
    IsRankedInTopScores.Set(false);
  }

  const bool inTop = status.topScoresRank >= 1 && status.topScoresRank <= TopScoresRankingSize;
  // Must read the old flag before the next line overwrites it. Entering the top raises the alert
  // and leaving it lowers it, while staying inside leaves the alert as it is.
  if (!inTop || !IsRankedInTopScores()) RankedInTopScoresAlertVisible.Set(inTop);
  IsRankedInTopScores.Set(inTop);
}

}  // namespace tavlin
