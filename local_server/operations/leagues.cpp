// Leagues and cups. Unlike everywhere else in the protocol, times here are milliseconds.

#include "protocol/dto/leagues.h"

#include "local_server/leagues/tournaments.h"
#include "local_server/operations/routes.h"
#include "local_server/pictures/pictures.h"
#include "local_server/world/lists.h"
#include "local_server/world/players.h"

namespace tavlin::server {
namespace {

using enum dto::LeagueClientStatusDto;

/// A tournament as one of its players gets to see it.
struct EntryView {
  // Takes a copy of the entry and fetches its tournament, so later changes to the caller's entry
  // do not show here.
  EntryView(World& its_world, const Entry& its_entry)
      : world(its_world), entry(its_entry), tournament(world.tournaments.Get(entry.tournament)) {}

  // Takes a time in seconds and gives milliseconds: for time 100 and now_ms 99500 the result is
  // 500. A time in the past gives 0, which Status relies on to tell the phases apart.
  int64_t MsUntil(int64_t time) const { return std::max<int64_t>(0, time * 1000 - world.now_ms); }
  int64_t MsToEnd() const { return MsUntil(tournament.ends_at); }
  int64_t MsToResults() const { return MsUntil(tournament.ends_at + kCountingTime); }

  // Three phases follow each other: running until ends_at, then counting for kCountingTime, then
  // rewardable. At exactly ends_at the tournament is no longer running, since MsToEnd is 0 by
  // then.
  dto::LeagueClientStatusDto Status() const {
    if (MsToEnd() > 0) return NOT_FINISHED;
    return MsToResults() > 0 ? FINISHED : FINISHED_AND_REWARDABLE;
  }

  dto::TournamentTypeDto Type() const {
    return tournament.IsCup() ? dto::TournamentTypeDto::CUP : dto::TournamentTypeDto::LEAGUE;
  }

  // Null when the tournament's city has no cup.
  dto::Ref<dto::LeagueClientLeagueTheme> Theme() const {
    const Cup* cup = FindCup(tournament.city);
    if (!cup) return nullptr;
    return dto::LeagueClientLeagueTheme{.name = In(world.tongue, cup->name),
                                        .config = cup->ColourConfig(),
                                        .backgroundImagePath = world.Url(SkylinePath(cup->city)),
                                        .badgeImagePath = world.Url(BadgePath(cup->city))};
  }

  /// A private account's profile shows nobody its picture, and neither does its row.
  dto::LeagueClientPlayerRankDto Row(const Standing& standing, int rank) const {
    const auto& [player, score] = standing;
    // Players still see their own picture in their own row, even with a private account.
    const bool hides = player.is_private && player.id != entry.player;
    return {ShownName(world, player),
            hides ? QString() : world.Url(player.picture),
            player.public_id,
            rank,
            score,
            LevelOf(player)};
  }

  // Rank 0 stands for no rank and gives null instead of a row. The score is the one stored in the
  // entry.
  dto::Ref<dto::LeagueClientPlayerRankDto> OwnRow(int rank) const {
    if (rank == 0) return nullptr;
    return Row({world.players.Get(entry.player), entry.score}, rank);
  }

  // Ranks come from the position alone, starting at 1, so the table must be sorted and begin with
  // its leader. Players with equal scores get successive ranks.
  dto::List<dto::LeagueClientPlayerRankDto> Rows(std::span<const Standing> table) const {
    int rank = 0;
    return ListOf(table, [&](const Standing& standing) { return Row(standing, ++rank); });
  }

  // Without points there is no rank, and the 0 makes OwnRow leave the row out.
  int TopScoresRank(const Standings& standings) const {
    return entry.score > 0 ? RankIn(standings.overall, entry.player) : 0;
  }

  // Depends on the stored pool_rank, so it means something only once the entry is settled.
  // Finished checks that first; ReportResult calls it only after Settle.
  int NextLevel() const {
    return entry.level + LevelChange(tournament, entry.level, entry.pool_rank);
  }

  // Ranks are the ones stored in the entry, not worked out from the standings as in Ranking. Until
  // the entry is settled, nextLevel repeats the present level, so no promotion or relegation is
  // announced during the count.
  dto::LeagueClientFinishedDto Finished() const {
    // Always sent, since the client would otherwise keep the prize of an earlier tournament.
    const auto won = [](const std::vector<Prize>& prizes, int rank) {
      const Prize prize = PrizeFor(prizes, rank).value_or(Prize());
      return dto::LeagueClientRewardDto{.nbCoins = prize.coins, .nbJoker = prize.jokers};
    };
    return {.leagueId = tournament.id,
            .poolRank = OwnRow(entry.pool_rank),
            .poolReward = won(PoolPrizes(entry.level), entry.pool_rank),
            .status = Status(),
            .remainingRewardTime = MsToResults(),
            .theme = Theme(),
            .level = entry.level,
            .nextLevel = entry.settled ? NextLevel() : entry.level,
            .tournamentType = Type(),
            .topScoresRank = OwnRow(entry.top_rank),
            .topScoresReward = won({kTopScoresPrize}, entry.top_rank)};
  }

  // The order of these members matters: the constructor fetches the tournament through world and
  // entry, which must be set before it. As world is a reference, a view must not outlive it.
  World& world;
  Entry entry;
  Tournament tournament;
};

// Searches among the caller's own entries only, so Ranking and Rewards refuse a tournament that
// the caller did not take part in.
EntryView NamedEntry(const Call& call) {
  const auto entry = call.world.entries.First("player = ? AND tournament = ?",
                                              {call.Caller().id, call.Number("leagueId")});
  Require(entry.has_value(), code::kBadRequest, "the player was in no such league");
  return {call.world, *entry};
}

/// Settles the oldest tournament whose result is still owed. Returns false during its count.
bool ReportResult(World& world, int64_t player, dto::LeagueClientPlayerStatusDto& status) {
  // One tournament for each call: if several are owed, the oldest is reported now and the others
  // wait for later requests.
  const auto owed = world.entries.First(
      "player = ? AND NOT settled AND tournament IN (SELECT id FROM tournaments WHERE ends_at <= ?)"
      " ORDER BY id",
      {player, world.Now()});
  if (!owed) return true;

  // The view has its own copy of the entry, which is the one handed to Settle. What owed holds
  // stays as it was before, so the old level can be compared with the new one below.
  EntryView view(world, *owed);
  const bool is_counted = view.Status() == FINISHED_AND_REWARDABLE;
  if (is_counted) Settle(world, view.entry);
  // During the count the result is always sent, whatever the score. Afterwards a player with
  // points gets the full result, while one without points hears only of a changed level: going
  // from 3 to 2 sends {3, 2}, and staying at 3 sends nothing.
  if (!is_counted || owed->score > 0) {
    status.finishedDto = view.Finished();
  } else if (view.NextLevel() != owed->level) {
    status.levelEvolve = dto::LeagueClientLevelEvolveDto{owed->level, view.NextLevel()};
  }
  return is_counted;
}

dto::LeagueClientPlayerStatusDto PlayerStatus(const Call& call) {
  World& world = call.world;
  dto::LeagueClientPlayerStatusDto status;
  if (call.IsAnonymous()) return status;
  const bool is_counted = ReportResult(world, call.Caller().id, status);
  // Read only after ReportResult, so that a level changed by settling is the one sent.
  const Player player = call.Caller();
  status.level = player.league_level;
  // While a result is being counted, no current league is looked up, and the reply ends with the
  // level and that result.
  const auto entry = is_counted ? CurrentEntry(world, player) : std::nullopt;
  if (!entry) return status;

  const EntryView view(world, *entry);
  const Standings standings = StandingsFor(world, *entry);
  status.currentLeagueId = entry->tournament;
  status.remainingTime = view.MsToEnd();
  status.theme = view.Theme();
  status.poolRank = RankIn(standings.pool, player.id);
  // A player without points is passed as rank 0, that is as unranked, although poolRank still
  // tells their place in the pool.
  const int change = LevelChange(view.tournament, entry->level, entry->score ? status.poolRank : 0);
  // The change is added to the number of STAY, so the zones must be numbered in the order of the
  // levels: a change of 0 is STAY itself, and 1 is the value right after it.
  status.leagueZone =
      static_cast<dto::LeagueZoneDto>(static_cast<int>(dto::LeagueZoneDto::STAY) + change);
  status.tournamentType = view.Type();
  status.topScoresRank = view.TopScoresRank(standings);
  return status;
}

dto::LeagueClientRankingDto Ranking(const Call& call) {
  const EntryView view = NamedEntry(call);
  const Tournament& tournament = view.tournament;
  const int level = view.entry.level;
  const Standings standings = StandingsFor(call.world, view.entry);
  // Needs at least one pool prize for the level, the last of which gives the lowest rewarded rank,
  // and at least kTopScoresSize rows in the overall standings. The caller's own row is sent
  // separately, as their rank may lie beyond the rows shown.
  return {.leagueId = tournament.id,
          .poolRanking = view.Rows(standings.pool),
          .status = view.Status(),
          .remainingTime = view.MsToEnd(),
          .rewardRemainingTime = view.MsToResults(),
          .theme = view.Theme(),
          .rules = dto::LeagueClientRulesDto{.leagueId = tournament.id,
                                             .startDate = tournament.starts_at * 1000,
                                             .endDate = tournament.ends_at * 1000,
                                             .maxRewardedRank = PoolPrizes(level).back().last_rank,
                                             .maxPlayers = kPoolSize,
                                             .status = view.Status(),
                                             .nbRankPromoted = PromotedRanks(tournament, level),
                                             .nbRankRelegate = RelegatedRanks(tournament, level)},
          .level = level,
          .tournamentType = view.Type(),
          .topScoresRanking = view.Rows(std::span(standings.overall).first(kTopScoresSize)),
          .topScoresRank = view.OwnRow(view.TopScoresRank(standings))};
}

dto::LeagueClientRewardsDto Rewards(const Call& call) {
  const EntryView view = NamedEntry(call);
  // Each bracket starts where the one before it ended, so its first number is itself not included.
  // Last ranks of 1, 3 and 10 would give 0 to 1, 1 to 3 and 3 to 10. This needs the prizes in
  // order of rising last_rank, visited one after another.
  int previous_rank = 0;
  const auto bracket = [&](const Prize& prize) {
    return dto::LeagueClientRewardDto{std::exchange(previous_rank, prize.last_rank),
                                      prize.last_rank, prize.coins, prize.jokers};
  };
  return {
      view.tournament.id, ListOf(PoolPrizes(view.entry.level), bracket), view.Status(),
      dto::LeagueClientRewardDto{0, kTopScoresSize, kTopScoresPrize.coins, kTopScoresPrize.jokers}};
}

dto::LeagueClientHistoryDto History(const Call& call) {
  const auto entries =
      call.world.entries.Where("player = ? ORDER BY id", {call.CallerOrNobody().id});
  // Every entry gets a view of its own, which fetches its tournament, so the work grows with the
  // number of tournaments played.
  return {ListOf(entries, [&](const Entry& entry) {
    const EntryView view(call.world, entry);
    return dto::LeagueClientLeagueInfoDto{entry.tournament, view.tournament.starts_at * 1000,
                                          view.tournament.ends_at * 1000, view.Status(),
                                          view.Theme()};
  })};
}

// The drawing function is a template argument, so each picture route gets a plain function of its
// own. It takes bare parameters instead of a Call and so knows no player: the picture depends on
// the city alone.
template <QByteArray (*draw)(const Cup&)>
Reply CupPicture(const Parameters& parameters) {
  const Cup* cup = FindCup(TextOf(parameters, "city", Call::kLongestText));
  Require(cup != nullptr, code::kNotFound, "there is no such cup");
  return {200, "image/png", draw(*cup)};
}

}  // namespace

Routes LeagueRoutes() {
  return {{"/rest/league/player/status", PlayerStatus},
          {"/rest/league/ranking", Ranking},
          {"/rest/league/rewards", Rewards},
          {"/rest/league/history", History},
          {"/pictures/badge", CupPicture<DrawBadge>, Asked::kToRead},
          {"/pictures/skyline", CupPicture<DrawSkyline>, Asked::kToRead}};
}

}  // namespace tavlin::server
