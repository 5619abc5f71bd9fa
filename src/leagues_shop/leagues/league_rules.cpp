/*
 * Turns ranks, levels and pool rules into what a league's end means for the player: how it ended,
 * which level follows, and which zone a rank lies in. The functions keep no state; the level cap
 * and the local player are looked up at each call.
 */
#include "leagues_shop/leagues/league_rules.h"

#include "engine/core/format.h"
#include "foundation/model/app_context.h"
#include "server_client/config/remote_settings.h"

namespace tavlin {

using dto::LeagueZoneDto;

EndOfLeagueType EndTypeOf(qint64 direction, int rank) {
  if (direction < 0) return EndOfLeagueType::RELEGATION;
  if (direction == 0) return EndOfLeagueType::MAINTAIN;
  return rank == 1 ? EndOfLeagueType::CHAMPION : EndOfLeagueType::PROMOTION;
}

int NextLeague(int level, EndOfLeagueType type) {
  if (type == EndOfLeagueType::MAINTAIN) return level;
  // Level 3 falls to 2, while 1 and 0 both give 0, so the result is never negative.
  if (type == EndOfLeagueType::RELEGATION) return std::max(level, 1) - 1;
  return level < RemoteSettings::LeagueMaxLevel() ? level + 1 : level;
}

LeagueZoneDto ZoneOfRank(int rank, const dto::LeagueClientRulesDto& rules) {
  if (rank <= rules.nbRankPromoted) return LeagueZoneDto::PROMOTION;
  // With 50 places and 10 relegated, rank 40 stays and rank 41 is relegated. The limit comes from
  // the rules, not from the number of rows.
  const bool safe = rank <= qint64{rules.maxPlayers} - rules.nbRankRelegate;
  return safe ? LeagueZoneDto::STAY : LeagueZoneDto::RELEGATION;
}

dto::Ref<dto::LeagueClientPlayerRankDto> OwnPoolRow(const dto::LeagueClientRankingDto& ranking) {
  const auto player = AppContext::Instance().LocalPlayer();
  for (const auto& row : ranking.poolRanking.NonNull()) {
    if (player && row->publicId == player->PublicId) return row;
  }
  return nullptr;
}

std::optional<LeagueZoneDto> ComputeTournamentZone(const dto::LeagueClientRankingDto& ranking) {
  const auto row = OwnPoolRow(ranking);
  if (!row || !ranking.rules) return std::nullopt;
  if (row->score > 0) return ZoneOfRank(row->rank, *ranking.rules);
  return ranking.rules->nbRankRelegate >= 1 ? LeagueZoneDto::RELEGATION : LeagueZoneDto::STAY;
}

QString RankHelper::TruncateRank(qint64 rank) {
  return rank <= RankLimit ? QString::number(rank) : Format("{0}+", RankLimit);
}

}  // namespace tavlin
