#pragma once

#include "protocol/dto/leagues.h"

namespace tavlin {

/// How a league ended for the player.
enum class EndOfLeagueType { CHAMPION, PROMOTION, MAINTAIN, RELEGATION, ABSENCE };

/// `direction` is the next league's level less that of the one that ended.
EndOfLeagueType EndTypeOf(qint64 direction, int rank);
/// The league that follows `level`, within the levels that exist.
int NextLeague(int level, EndOfLeagueType type);

dto::LeagueZoneDto ZoneOfRank(int rank, const dto::LeagueClientRulesDto& rules);

/// The local player's row of the pool; null when there is none.
dto::Ref<dto::LeagueClientPlayerRankDto> OwnPoolRow(const dto::LeagueClientRankingDto& ranking);

/// The local player's zone as the leagues screen shows it: without points nobody is promoted, and
/// nobody is safe from relegation. Absent without the player's row or without rules.
std::optional<dto::LeagueZoneDto> ComputeTournamentZone(const dto::LeagueClientRankingDto& ranking);

namespace RankHelper {

inline constexpr int RankLimit = 999;
/// A rank as it is written everywhere: "999+" beyond the limit.
QString TruncateRank(qint64 rank);

}  // namespace RankHelper

}  // namespace tavlin
