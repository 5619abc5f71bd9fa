/*
 * Holds the player's tournament status and decides when to ask for it again: when the end date
 * passes, when a wait for rewards runs out, or when another service shows that a game has
 * finished. Login subscribes to those services and logout unsubscribes and drops the results still
 * to be shown. Between two status answers, a ranking loaded elsewhere can bring the player's rank
 * and zone up to date.
 */
#include "leagues_shop/leagues/svc_leagues.h"

#include "engine/core/clock.h"
#include "foundation/time/date_time_to_string_utils.h"
#include "leagues_shop/leagues/league_rules.h"
#include "leagues_shop/leagues/svc_league_history.h"
#include "server_client/config/svc_config_manager.h"
#include "server_client/operations/operation_support.h"
#include "server_client/player_data/svc_player_games.h"
#include "server_client/player_data/svc_player_stats.h"
#include "shell/labels/label_key_constants.h"

namespace tavlin {
namespace {

using namespace operations;
using LabelKeyConstants::CUP_LEVEL_LABEL;

constexpr auto LEAGUE_STATUS = "/league/player/status";
constexpr auto LEAGUE_REWARDS = "/league/rewards";
constexpr auto kNoLevelKey = "Txt.League.Level.None";

QString Countdown(const QDateTime& end) {
  // An invalid date counts as now, so the text is that of a countdown that has run out.
  return DateTimeToStringUtils::DescTimer(end.isValid() ? end : Time::UtcNow());
}

}  // namespace

QString SvcLeagues::LevelLabelKey() const {
  // The label key is the prefix followed by the level, so level 3 appends "3"; without a status
  // the key for no level is used.
  return Data() ? CUP_LEVEL_LABEL + QString::number(Level()) : kNoLevelKey;
}

QString SvcLeagues::OldLevelLabelKey() const {
  return Finished() ? CUP_LEVEL_LABEL + QString::number(OldLevel()) : kNoLevelKey;
}

QString SvcLeagues::LevelShortLabelKey() const {
  return Data() ? LabelKeyConstants::CUP_LEVEL_SHORT_LABEL + QString::number(Level()) : QString();
}

bool SvcLeagues::HasCurrentCupTournament() const {
  return HasCurrentTournament() && CurrentTournamentType() == TournamentType::CUP;
}

QDateTime SvcLeagues::EndDateTournament() {
  if (HasCurrentTournament() && tournamentEndDate_ >= Time::UtcNow()) return tournamentEndDate_;
  // The flag is read and cleared in one step, so a countdown that keeps calling this starts one
  // reload instead of one per call.
  if (std::exchange(hasCurrentTournament_, false)) LoadData();
  return {};
}

QString SvcLeagues::EndDateTournamentStr() { return Countdown(EndDateTournament()); }
QString SvcLeagues::WaitRewardTimeStr() const { return Countdown(waitRewardsTime_); }

bool SvcLeagues::IsTournamentFinishedAndWaitingForFinalResult() const {
  // FINISHED alone means that the result is still awaited; FINISHED_AND_REWARDABLE no longer
  // counts as waiting.
  return Finished() && Finished()->status == dto::LeagueClientStatusDto::FINISHED;
}

void SvcLeagues::ResetWaitRewards() {
  waitRewards_ = false;
  waitRewardsTime_ = {};
}

void SvcLeagues::GetLeagueRewardsNowOrLater(qint64 leagueId,
                                            OnSuccess<dto::LeagueClientRewardsDto> onReady,
                                            OnServiceError onFailed) {
  leaguesRewards_.GetDataNowOrLater(leagueId, std::move(onReady), std::move(onFailed));
}

RequestPtr SvcLeagues::Rewards::CreateRequest(const qint64& leagueId,
                                              OnSuccess<dto::LeagueClientRewardsDto> onReady,
                                              OnServiceError onFailed) {
  return Get(LEAGUE_REWARDS, {LocalPlayerId(), {"leagueId", leagueId}}, std::move(onReady),
             std::move(onFailed));
}

void SvcLeagues::OnFixedUpdate() {
  SvcPlayerDataDtoBase::OnFixedUpdate();
  if (waitRewards_ && waitRewardsTime_ <= Time::UtcNow()) {
    // Reset before the reload, or the next update would find the time still past and load again.
    ResetWaitRewards();
    LoadData();
  }
}

RequestPtr SvcLeagues::CreateRequest() {
  // A key is made only when none is held, so a request repeated before the key is cleared carries
  // the same one.
  if (statusKey_.isEmpty()) statusKey_ = NewRequestKey();
  return Get<dto::LeagueClientPlayerStatusDto>(LEAGUE_STATUS, Once({LocalPlayerId()}, statusKey_),
                                               Weak(this, &SvcLeagues::StatusResponseSuccess),
                                               RetryOnError());
}

double SvcLeagues::ExpirationTime() const {
  return SvcConfigManager::Instance().LeagueRefreshTime();
}

void SvcLeagues::OnLoggedIn(const Player& player) {
  SvcPlayerDataDtoBase::OnLoggedIn(player);
  // A status asked for with its key, whose answer came only to the request layer's asking.
  SvcNetwork::Instance().TellNewsOf<dto::LeagueClientPlayerStatusDto>(
      LEAGUE_STATUS, Weak(this, [this](const ActNews& news, const auto*) {
        // News without a result holds no status to take over.
        if (!news.result) return;
        StatusResponseSuccess(
            std::static_pointer_cast<dto::LeagueClientPlayerStatusDto>(news.result));
      }));
  auto& rankingLoaded = SvcLeagueHistory::Instance().OnLeagueRankingLoaded;
  // Removed before it is added, so that logging in again does not leave two subscriptions.
  rankingLoaded.Remove(this);
  rankingLoaded.Add(this, &SvcLeagues::LeagueRankingLoaded);
  FollowFinishedGames();
}

void SvcLeagues::OnLoggedOut() {
  SvcLeagueHistory::Instance().OnLeagueRankingLoaded.Remove(this);
  SvcPlayerStats::Instance().OnPlayerDataUpdated.Remove(this);
  SvcPlayerGames::Instance().OnPlayerDataUpdated.Remove(this);
  // These results are stored on the device, so without the reset the next player to log in would
  // be shown them.
  ResetRewards();
  ResetBeAbsent();
  SvcPlayerDataDtoBase::OnLoggedOut();
  tournamentEndDate_ = {};
  hasCurrentTournament_ = false;
  ResetWaitRewards();
}

void SvcLeagues::ClearData() {
  // The next request after this makes a new key.
  statusKey_.clear();
  leaguesRewards_.Clear();
  SvcPlayerDataDtoBase::ClearData();
}

// The server counts a game in the tournament the moment it ends: on the board, by a resignation,
// or while the player was elsewhere. Its end shows in the player's record or in the games list.
void SvcLeagues::FollowFinishedGames() {
  auto& stats = SvcPlayerStats::Instance();
  auto& games = SvcPlayerGames::Instance();
  stats.OnPlayerDataUpdated.Remove(this);
  games.OnPlayerDataUpdated.Remove(this);
  // Both baselines become unknown again, so the first update of each service only records a state
  // and does not pass for a finished game.
  finishedGames_.reset();
  finishedInList_.reset();

  stats.OnPlayerDataUpdated.Add(this, [this] {
    const int finished = SvcPlayerStats::Instance().NbTotalGames();
    // The first update, say 41 games, is only noted; a later 42 differs and reloads the status.
    if (finishedGames_ && *finishedGames_ != finished) LoadData();
    finishedGames_ = finished;
  });
  games.OnPlayerDataUpdated.Add(this, [this] {
    QSet<qint64> finished;
    const auto& list = SvcPlayerGames::Instance().Data().OrEmpty();
    for (const auto* part : {&list.yourMoves, &list.theirMoves}) {
      for (const auto& game : part->NonNull()) {
        if (game->yourStatus != dto::PlayerGameStatusDto::NONE) finished.insert(game->id);
      }
    }
    // Only an id that is new among the finished games reloads. From {7, 8} to {8} a game merely
    // left the list and nothing happens; from {8} to {8, 9} game 9 has ended.
    if (finishedInList_ && !finishedInList_->contains(finished)) LoadData();
    finishedInList_ = finished;
  });
}

void SvcLeagues::LeagueRankingLoaded(const dto::LeagueClientRankingDto& ranking) {
  // Less time remaining means a later snapshot: a ranking with 45000 left is newer than a status
  // with 60000 left. A ranking of another league, or one no newer than the status, changes
  // nothing.
  const bool fresher = Data() && ranking.leagueId == Data()->currentLeagueId &&
                       ranking.remainingTime < Data()->remainingTime;
  const auto row = OwnPoolRow(ranking);
  if (!fresher || !row) return;
  Data()->poolRank = row->rank;
  // Without rules the zone cannot be worked out, so the former one stays while the rank is
  // updated.
  if (ranking.rules) Data()->leagueZone = ZoneOfRank(row->rank, *ranking.rules);
}

}  // namespace tavlin
