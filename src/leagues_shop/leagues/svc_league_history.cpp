/*
 * Fetches a tournament's ranking by its id, hands it to the caller and then announces it to
 * subscribers. Rankings live in a keyed cache of their own, beside the list of past leagues that
 * the base class holds, and both are emptied together.
 */
#include "leagues_shop/leagues/svc_league_history.h"

#include "server_client/config/svc_config_manager.h"
#include "server_client/operations/operation_support.h"

namespace tavlin {
namespace {

using namespace operations;

constexpr auto LEAGUE_HISTORY = "/league/history";
constexpr auto LEAGUE_RANKING = "/league/ranking";

}  // namespace

void SvcLeagueHistory::GetLeagueRankingInfoNowOrLater(
    qint64 leagueId, OnSuccess<dto::LeagueClientRankingDto> onReady, OnServiceError onFailed) {
  auto deliver = [this, onReady = std::move(onReady)](const auto& ranking) {
    // The caller may pass no callback; the event is raised all the same, so subscribers still
    // learn of the ranking.
    if (onReady) onReady(ranking);
    OnLeagueRankingLoaded(*ranking);
  };
  leaguesHistory_.GetDataNowOrLater(leagueId, std::move(deliver), std::move(onFailed));
}

RequestPtr SvcLeagueHistory::History::CreateRequest(const qint64& leagueId,
                                                    OnSuccess<dto::LeagueClientRankingDto> onReady,
                                                    OnServiceError onFailed) {
  return Get(LEAGUE_RANKING, {LocalPlayerId(), {"leagueId", leagueId}}, std::move(onReady),
             std::move(onFailed));
}

bool SvcLeagueHistory::History::IsCacheable(const dto::LeagueClientRankingDto& ranking) const {
  // A ranking in another status can still change, so it is not kept and a later call asks the
  // server again.
  return ranking.status == dto::LeagueClientStatusDto::FINISHED_AND_REWARDABLE;
}

RequestPtr SvcLeagueHistory::CreateRequest() {
  return Get<dto::LeagueClientHistoryDto>(LEAGUE_HISTORY, {LocalPlayerId()}, StoreReply(),
                                          RetryOnError());
}

double SvcLeagueHistory::ExpirationTime() const {
  return SvcConfigManager::Instance().LeagueHistoryRefreshTime();
}

void SvcLeagueHistory::ClearData() {
  // The base knows nothing of this cache, so it has to be emptied here.
  leaguesHistory_.Clear();
  SvcPlayerDataDtoBase::ClearData();
}

}  // namespace tavlin
