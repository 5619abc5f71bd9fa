#pragma once

#include "local_server/world/world.h"

// League weeks and cups follow each other, with a short count between two. Players of one league
// level share a pool, which simulated players fill up.
namespace tavlin::server {

inline constexpr int kPoolSize = 30;
inline constexpr int kTopScoresSize = 10;
inline constexpr int kTopLeague = 9;
inline constexpr int kLeagueTime = 7 * kDay;
inline constexpr int kCupTime = 3 * kDay;
inline constexpr int kCountingTime = 10 * kMinute;

/// What the ranks after the previous prize's, up to `last_rank`, receive.
struct Prize {
  int last_rank = 0;
  int coins = 0;
  int jokers = 0;
};

inline constexpr Prize kTopScoresPrize{kTopScoresSize, 200, 3};
std::vector<Prize> PoolPrizes(int level);

/// Nothing for a rank beyond the prizes, and for 0.
std::optional<Prize> PrizeFor(const std::vector<Prize>& prizes, int rank);

/// How many ranks at the top of a pool go up a level, and how many at the bottom go down.
int PromotedRanks(const Tournament& tournament, int level);
int RelegatedRanks(const Tournament& tournament, int level);

/// 1, 0 or -1. Rank 0 is a player who did not play.
int LevelChange(const Tournament& tournament, int level, int rank);

struct Standing {
  Player player;
  int score = 0;
};

/// The two tables that a player appears in, the best first.
struct Standings {
  std::vector<Standing> pool;
  std::vector<Standing> overall;
};

Standings StandingsFor(World& world, const Entry& entry);
int RankIn(const std::vector<Standing>& table, int64_t player);

/// The player's entry in the running tournament; nothing during the count.
std::optional<Entry> CurrentEntry(World& world, const Player& player);

void AddLeaguePoints(World& world, const Player& player, int points);

/// Fixes the ranks of a finished tournament, pays the prizes and moves the player up or down.
void Settle(World& world, Entry& entry);

}  // namespace tavlin::server
