/*
 * Runs the tournaments without a timer: the next one is created when somebody asks for the current
 * one after the last has been counted. Asking for a player's entry also enters them, and points
 * from games are added to that entry. Standings are worked out on demand from the stored entries
 * and from simulated players, whose scores follow from the time elapsed. Settling an entry fixes
 * its ranks, pays the prizes and moves the player between leagues.
 */
#include "local_server/leagues/tournaments.h"

#include "local_server/leagues/cups.h"
#include "local_server/world/players.h"

namespace tavlin::server {
namespace {

// Serves for promotion, relegation and the third prize tier alike.
constexpr int kMovingRanks = 5;
constexpr int kCupEvery = 4;

std::optional<Tournament> CurrentTournament(World& world) {
  auto latest = world.tournaments.First("TRUE ORDER BY ends_at DESC LIMIT 1");
  if (latest && world.Now() < latest->ends_at) return latest;
  // While the last tournament is being counted there is no current one, so callers must cope with
  // an empty result.
  if (latest && world.Now() < latest->ends_at + kCountingTime) return std::nullopt;

  // The very first one is a day old, so that its table is not all noughts.
  Tournament next{.starts_at = world.Now() - (latest ? 0 : kDay)};
  const int number = world.tournaments.Count("TRUE") + 1;
  // The fourth tournament is the first cup and takes index 4 / 4 % 3 = 1, Kyoto; the eighth goes
  // to Oslo, the twelfth to Lisbon.
  if (number % kCupEvery == 0) next.city = kCups[number / kCupEvery % kCups.size()].city;
  next.ends_at = next.starts_at + (next.IsCup() ? kCupTime : kLeagueTime);
  return world.tournaments.Add(next);
}

/// A simulated player scores at a steady pace of their own, faster in the higher leagues.
int SimulatedScore(const World& world, const Tournament& tournament, int64_t player, int level) {
  const int64_t length = tournament.ends_at - tournament.starts_at;
  // Clamped, so that scores stand still once the tournament is over.
  const int64_t elapsed = std::clamp<int64_t>(world.Now() - tournament.starts_at, 0, length);
  const int pace = 20 + world.Roll(Chance::kLeagueScore, tournament.id, player).Below(600);
  // A pace of 100 at level 3 makes 100 * 6 / 3 = 200 by the end and 100 at half-time. The
  // multiplication by `elapsed` comes before the division, as `elapsed / length` alone would be 0
  // until the end.
  return static_cast<int>(pace * (3 + level) / 3 * elapsed / length);
}

}  // namespace

// Level 0 has a unit of 100: 500 coins for the first, 300 up to rank 3, 200 up to rank 5 and 100
// up to rank 15.
std::vector<Prize> PoolPrizes(int level) {
  const int unit = 50 * (2 + level);
  return {{1, 5 * unit, 5}, {3, 3 * unit, 3}, {kMovingRanks, 2 * unit, 2}, {15, unit, 0}};
}

// The first tier that reaches the rank wins, so `prizes` must be in ascending order of
// `last_rank`. Rank 0 means unranked and gets nothing.
std::optional<Prize> PrizeFor(const std::vector<Prize>& prizes, int rank) {
  for (const Prize& prize : prizes) {
    if (rank > 0 && rank <= prize.last_rank) return prize;
  }
  return std::nullopt;
}

int PromotedRanks(const Tournament& tournament, int level) {
  return tournament.IsCup() || level == kTopLeague ? 0 : kMovingRanks;
}

int RelegatedRanks(const Tournament& tournament, int level) {
  return tournament.IsCup() || level == 0 ? 0 : kMovingRanks;
}

// An unranked player counts as last and so goes down where relegation applies. Ranks beyond
// kPoolSize, possible when many people share a level, are treated as last too.
int LevelChange(const Tournament& tournament, int level, int rank) {
  const int place = rank == 0 ? kPoolSize : std::min(rank, kPoolSize);
  if (place <= PromotedRanks(tournament, level)) return 1;
  return place > kPoolSize - RelegatedRanks(tournament, level) ? -1 : 0;
}

// The pool holds all people entered at this level, and simulated players only fill the places
// left. That is why the people are counted first. The overall table takes everybody.
Standings StandingsFor(World& world, const Entry& entry) {
  const Tournament tournament = world.tournaments.Get(entry.tournament);
  const int humans =
      world.entries.Count("tournament = ? AND level = ?", {tournament.id, entry.level});

  Standings standings;
  const auto add = [&](const Standing& standing, bool in_pool) {
    standings.overall.push_back(standing);
    if (in_pool) standings.pool.push_back(standing);
  };
  for (const Player& player : SimulatedPlayers(world)) {
    const bool in_pool = std::ssize(standings.pool) + humans < kPoolSize;
    // Simulated players in the pool score as if they were in the entry's league, whatever their
    // own.
    const int level = in_pool ? entry.level : player.league_level;
    add({player, SimulatedScore(world, tournament, player.id, level)}, in_pool);
  }
  for (const Entry& other : world.entries.Where("tournament = ? ORDER BY id", {tournament.id})) {
    add({world.players.Get(other.player), other.score}, other.level == entry.level);
  }
  // Stable, so at equal scores simulated players stay ahead of people, and earlier entries ahead
  // of later ones.
  std::ranges::stable_sort(standings.pool, std::greater{}, &Standing::score);
  std::ranges::stable_sort(standings.overall, std::greater{}, &Standing::score);
  return standings;
}

// A player who is not in the table gets the rank after the last.
int RankIn(const std::vector<Standing>& table, int64_t player) {
  const auto row = std::ranges::find(table, player, [](const Standing& s) { return s.player.id; });
  return static_cast<int>(row - table.begin()) + 1;
}

// Creates the entry on first use. It keeps the league level of that moment, even if the player's
// changes later, until Settle corrects it.
std::optional<Entry> CurrentEntry(World& world, const Player& player) {
  const auto tournament = CurrentTournament(world);
  if (!tournament) return std::nullopt;
  if (auto entry =
          world.entries.First("player = ? AND tournament = ?", {player.id, tournament->id})) {
    return entry;
  }
  return world.entries.Add({0, player.id, tournament->id, player.league_level});
}

// Points won while a tournament is being counted go to no entry.
void AddLeaguePoints(World& world, const Player& player, int points) {
  if (auto entry = CurrentEntry(world, player)) {
    entry->score += points;
    world.entries.Save(*entry);
  }
}

// Meant to run once per entry, as it does not look at `settled` before paying. An entry without
// points is given no ranks here.
void Settle(World& world, Entry& entry) {
  if (entry.score > 0) {
    const Standings standings = StandingsFor(world, entry);
    entry.pool_rank = RankIn(standings.pool, entry.player);
    entry.top_rank = RankIn(standings.overall, entry.player);
  }
  // Stored before the search for unsettled entries below, which would otherwise pick up this one
  // too.
  entry.settled = true;
  world.entries.Save(entry);

  // The two prizes are independent, so a player can receive both.
  for (const auto& prize : {PrizeFor(PoolPrizes(entry.level), entry.pool_rank),
                            PrizeFor({kTopScoresPrize}, entry.top_rank)}) {
    if (prize) Credit(world, entry.player, prize->coins, prize->jokers);
  }
  const Tournament tournament = world.tournaments.Get(entry.tournament);
  const int level = entry.level + LevelChange(tournament, entry.level, entry.pool_rank);
  world.players.Update(entry.player, [&](Player& player) { player.league_level = level; });
  // A game may have entered the player for the next tournament already.
  for (Entry later : world.entries.Where("player = ? AND NOT settled", {entry.player})) {
    later.level = level;
    world.entries.Save(later);
  }
}

}  // namespace tavlin::server
