// What happens to a game while nobody touches it.

#include "local_server/games/match.h"
#include "local_server/rules/move_search.h"
#include "local_server/world/players.h"

namespace tavlin::server {
namespace {

// The client looks for the computer's move three seconds after its own.
constexpr int kComputerThinks = 2;
constexpr int kSimulatedPlayerThinks = 5;
constexpr int kWaitForHumanOpponent = 10;
constexpr int kTimeOutsToForfeit = 3;

/// A client asks only once when a turn runs out, and its clock may be a little ahead.
constexpr int kLeewayMs = 300;

// The last second that counts as due, leeway included: at 9,700 ms this is 10, at 9,699 ms still
// 9.
int64_t DueBy(const World& world) { return (world.now_ms + kLeewayMs) / 1000; }

}  // namespace

// Two queries, so that a backlog of other people's games cannot crowd out the player's own. A
// `due_at` of 0 means that nothing is pending, hence the range from 1.
std::vector<Game> DueGames(World& world, int64_t player) {
  std::vector<Game> due = world.games.Where(
      "due_at BETWEEN 1 AND ? AND ? IN (player0, player1) ORDER BY due_at LIMIT ?",
      {DueBy(world), player, kMostCaughtUp});
  for (Game& game : world.games.Where(
           "due_at BETWEEN 1 AND ? AND ? NOT IN (player0, player1) ORDER BY due_at LIMIT ?",
           {DueBy(world), player, kMostCaughtUp})) {
    due.push_back(std::move(game));
  }
  return due;
}

int64_t FirstDueTime(World& world) {
  const std::vector<Game> next = world.games.Where("due_at > 0 ORDER BY due_at LIMIT 1", {});
  // The reverse of DueBy: a game due at second 10 gives 9,700 ms, the first moment at which
  // CatchUp would take it.
  return next.empty() ? 0 : next.front().due_at * 1000 - kLeewayMs;
}

// Looks up whoever holds the active seat, so a game waiting for an opponent needs care:
// NextDueTime returns before asking, and CatchUp fills the seat first.
bool Match::IsMachinesTurn() const {
  return world_.players.Get(game_.seats[game_.position.active].player).IsMachine();
}

// With `played_at` at 100, a search for an opponent ends at 110, the computer moves at 102 and a
// simulated player at 105. A person's turn falls due at its deadline, where 0 means never.
int64_t Match::NextDueTime() const {
  if (game_.IsOver()) return 0;
  if (game_.phase == Phase::kWaitingForOpponent) return game_.played_at + kWaitForHumanOpponent;
  if (!IsMachinesTurn()) return game_.deadline;
  return game_.played_at + (game_.IsAgainstComputer() ? kComputerThinks : kSimulatedPlayerThinks);
}

// Replays missed events one by one, each at the time it was due. With two people, 60-second turns,
// a deadline of 1000 and a request at 1130, time-outs happen at 1000, 1060 and 1120, and the next
// is due at 1180.
void Match::CatchUp() {
  while (game_.due_at > 0 && game_.due_at <= DueBy(world_)) {
    now_ = game_.due_at;
    if (game_.phase == Phase::kWaitingForOpponent) SeatSimulatedPlayer();
    if (IsMachinesTurn()) {
      PlayForMachine();
    } else if (game_.phase == Phase::kWaitingForAcceptance) {
      CallOff(Phase::kCanceled);
    } else {
      TimeOut();
    }
    // Sets the next `due_at`; without it the loop would meet the same event again.
    Save();
  }
}

// Picks by dice among those nearest in level to the first player. For level 4 and candidates at 3,
// 5 and 8 the distances are 1, 1 and 4, so one of the first two is drawn. Blocked players count as
// 100 away. There must be at least one simulated player.
void Match::SeatSimulatedPlayer() {
  const auto distance = [&](const Player& player) {
    constexpr int kLastResort = 100;
    return HasBlocked(world_, game_.seats[0].player, player.id)
               ? kLastResort
               : std::abs(LevelOf(player) - game_.machine_level);
  };
  std::map<int, std::vector<int64_t>> by_distance;
  for (const Player& player : SimulatedPlayers(world_)) {
    by_distance[distance(player)].push_back(player.id);
  }
  game_.seats[1].player =
      world_.Roll(Chance::kOpponent, game_.id).OneOf(by_distance.begin()->second);
}

void Match::PlayForMachine() {
  // A machine's first turn is also its acceptance. From here `machine_level` is its own level;
  // until now it held that of the player who started the game, which SeatSimulatedPlayer needs.
  if (game_.phase != Phase::kRunning) {
    game_.machine_level = LevelOf(world_.players.Get(ActiveSeat().player));
    Begin();
  }
  PlayAtLevel(game_.machine_level);
}

void Match::PlayAtLevel(int level) {
  const Dice dice = world_.Roll(Chance::kMachineMove, game_.id, game_.version);
  if (const auto move = ChooseMove(Words(), game_.position, level, dice)) {
    Lay(*move);
  } else {
    // Calls Pass rather than Skip, so having no move costs the seat none of its skips.
    Pass(false);
  }
  Save();
}

void Match::TimeOut() {
  // The seat is noted and its count raised before Pass, which replaces the position and with it
  // the active seat.
  const int late_seat = game_.position.active;
  const bool forfeits = ++ActiveSeat().time_outs_in_a_row >= kTimeOutsToForfeit;
  Pass(true);
  if (forfeits) return Decide(Phase::kTimedOut, 1 - late_seat);
  for (const int seat : {0, 1}) {
    // Pass has already started the next turn, so `ts` carries the new deadline. Record sends no
    // push for a time-out, which leaves both messages to this loop.
    Notify(seat, PushType::kAutoSkip,
           {{"ts", qint64{game_.deadline}}, {"ap", seat == late_seat ? 0 : 1}});
  }
}

}  // namespace tavlin::server
