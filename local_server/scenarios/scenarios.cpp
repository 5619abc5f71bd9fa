/*
 * Puts a player into a staged state chosen by name. ApplyScenarios reads the names from the
 * world's options, looks them up in the table that Scenarios builds, and runs their functions on
 * one player in the order given, so a later one works on what an earlier one left. Many table
 * entries come from Edit, SpecialBet and Result, which change nothing themselves but return the
 * function that will.
 */
#include "local_server/scenarios/scenarios.h"

#include <QStringList>

#include "local_server/games/bets.h"
#include "local_server/leagues/cups.h"
#include "local_server/leagues/tournaments.h"
#include "local_server/scenarios/staged_games.h"
#include "local_server/world/players.h"

namespace tavlin::server {
namespace {

using enum dto::BetTypeDto;

auto Edit(void (*change)(Player&)) {
  // Keeps a copy of the plain function pointer, to which a lambda converts only if it captures
  // nothing.
  return [change](World& world, int64_t player) { world.players.Update(player, change); };
}

auto SpecialBet(dto::BetTypeDto type) {
  return [type](World& world, int64_t id) {
    world.players.Update(id, [&](Player& player) { StartSpecialBet(world, player, type); });
  };
}

/// A tournament that has ended with the player at a rank; 0 is without having played.
auto Result(int rank, const QString& city = {}, int ended_ago = kHour) {
  // Captures by value, since the function runs long after Result has returned.
  return [=](World& world, int64_t id) {
    constexpr int kMiddleLeague = 3;
    const Player player =
        world.players.Update(id, [](Player& p) { p.league_level = kMiddleLeague; });
    // Else the past tournament would count as the latest.
    CurrentEntry(world, player);

    // The start is counted back from the end. With ended_ago at 0 the tournament ends at this very
    // moment.
    const int64_t end = world.Now() - ended_ago;
    const int length = city.isEmpty() ? kLeagueTime : kCupTime;
    const Tournament tournament = world.tournaments.Add({0, end - length, end, city});
    Entry entry = world.entries.Add({0, id, tournament.id, kMiddleLeague});
    if (rank > 0) {
      const Standings standings = StandingsFor(world, entry);
      // One point more than the score now at that rank: if the fourth has 310, the player gets
      // 311. Rank 1 is measured against the overall standings, other ranks against the pool alone.
      // The list must be at least as long as the rank.
      entry.score = (rank == 1 ? standings.overall : standings.pool)[rank - 1].score + 1;
    }
    // At rank 0 the entry keeps the score it was added with.
    world.entries.Save(entry);
  };
}

void StartCup(World& world, int64_t player) {
  // Without a current entry nothing happens. Otherwise the tournament itself becomes a cup, so the
  // change holds for whoever else is entered in it.
  if (const auto entry = CurrentEntry(world, world.players.Get(player))) {
    world.tournaments.Update(entry->tournament, [](Tournament& cup) {
      cup.city = kCups[0].city;
      cup.ends_at = cup.starts_at + kCupTime;
    });
  }
}

void LoseAccount(World& world, int64_t id) {
  // A name that its player chose, which reads the same in every language.
  Player lost = CreateHuman(world, "Noa 1987");
  // Sharing the device is what ties the lost account to this player. It is also made thirty days
  // older than its creation just now.
  lost.device = world.players.Get(id).device;
  lost.created_at -= 30 * kDay;
  world.players.Save(lost);
}

}  // namespace

const std::vector<Scenario>& Scenarios() {
  // Built on the first call and kept, so references and iterators into it stay valid between
  // calls.
  static const std::vector<Scenario> kScenarios{
      {"returning", "nothing but a player who needs no tutorial", [](World&, int64_t) {}},
      {"full-list", "a game in every state, favourites and unread chat", StageFullList},
      {"match-point", "a game against the computer that the best move wins", StageMatchPoint},
      {"level-up", "the next win brings level 2 and a new bet",
       Edit([](Player& player) { player.rating = RatingFor(2) - 1; })},
      {"high-level", "level 8, league 7 and a long record", Edit([](Player& player) {
         player.rating = RatingFor(8) + 400;
         player.league_level = 7;
         player.games_won = 184;
         player.games_lost = 97;
         player.coins = 12500;
         player.coins_won = 48250;
       })},
      {"empty-purse", "no coins, jokers or rubies",
       Edit([](Player& player) { player.coins = player.jokers = player.rubies = 0; })},
      {"few-coins", "ten coins, but rubies to buy more",
       Edit([](Player& player) { player.coins = 10; })},
      {"no-jokers", "no jokers, but rubies to buy some",
       Edit([](Player& player) { player.jokers = 0; })},
      {"free-help", "a free hint and a free automatic play",
       Edit([](Player& player) { player.free_hints = player.free_autoplays = 1; })},
      {"come-back", "a come-back reward",
       Edit([](Player& player) { player.seen_at -= 30 * kDay; })},
      {"recovery", "another account on this device to recover", LoseAccount},
      {"pro-bet", "a pro bet is running", SpecialBet(PRO_BET)},
      {"crazy-time", "a crazy-time bet is running", SpecialBet(CRAZY_TIME_BET)},
      {"happy-hour", "a happy-hour bet is running", SpecialBet(HAPPY_HOUR_BET)},
      {"mode-seven", "a mode-seven bet is running", SpecialBet(MODE_SEVEN_BET)},
      {"flash-bet", "a flash bet is running", SpecialBet(FLASH_BET)},
      {"league-champion", "won last week's league", Result(1)},
      {"league-promotion", "promoted last week", Result(4)},
      {"league-maintain", "stayed in the same league last week", Result(12)},
      {"league-relegation", "relegated last week", Result(28)},
      {"league-absence", "relegated for not playing last week", Result(0)},
      {"league-counting", "the league has just ended; its result is due", Result(4, {}, 0)},
      {"cup", "a cup is running", StartCup},
      {"cup-won", "won the last cup", Result(1, kCups[0].city)},
  };
  return kScenarios;
}

std::vector<Scenario> FindScenarios(const QString& names) {
  std::vector<Scenario> found;
  // Stray commas do no harm, and no names give an empty list. A name given twice is found twice
  // and so applied twice.
  for (const QString& name : names.split(',', Qt::SkipEmptyParts)) {
    const auto scenario =
        std::ranges::find_if(Scenarios(), [&](const Scenario& s) { return name == s.name; });
    if (scenario == Scenarios().end()) {
      throw std::invalid_argument("unknown scenario '" + name.toStdString() + "'");
    }
    found.push_back(*scenario);
  }
  return found;
}

void ApplyScenarios(World& world, int64_t player) {
  // Looks up all the names before applying one, so an unknown name throws while the world is still
  // untouched.
  const std::vector<Scenario> scenarios = FindScenarios(world.options.scenario);
  for (const Scenario& scenario : scenarios) scenario.apply(world, player);
  if (scenarios.empty()) return;
  // A player who needs no tutorial has won the tutorial's game at least. A record without a game
  // would make the client take them for a beginner and hide their games against the computer.
  world.players.Update(player, [](Player& p) {
    // Comes after the scenarios, so a record that one of them set stays: high-level keeps its 184
    // wins and 97 losses, while a player with no games gets one win.
    if (p.games_won + p.games_lost == 0) p.games_won = 1;
  });
}

}  // namespace tavlin::server
