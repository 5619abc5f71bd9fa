// How a game ends, and what follows from it.

#include "local_server/games/bets.h"
#include "local_server/games/match.h"
#include "local_server/leagues/tournaments.h"
#include "local_server/world/players.h"

namespace tavlin::server {
namespace {

constexpr int kRatingForWin = 40;
constexpr int kRatingForLoss = -10;
constexpr int kLeaguePointsForWin = 30;

/// Whether the game's bet is a special one that neither player is offered any more.
bool HasExpired(World& world, const Game& game) {
  if (game.bet.type == dto::BetTypeDto::STANDARD_BET) return false;
  // One seat that is still offered the bet is enough to keep it alive.
  return std::ranges::none_of(game.seats, [&](const Seat& seat) {
    return std::ranges::any_of(BetsFor(world, world.players.Get(seat.player), game.type),
                               [&](const BetOffer& offer) { return offer.bet.id == game.bet.id; });
  });
}

}  // namespace

// On a finished game this only marks the end as seen. Otherwise a running game goes to the other
// seat, and one not yet running is cancelled if the actor had paid or rejected if not.
void Match::Resign() {
  if (!game_.IsOver()) {
    const int seat = game_.SeatOf(actor_);
    ++game_.version;
    if (game_.phase == Phase::kRunning) {
      game_.message = dto::BoardMessageDto::NONE;
      Decide(Phase::kResigned, 1 - seat);
    } else {
      CallOff(game_.seats[seat].paid ? Phase::kCanceled : Phase::kRejected);
    }
  }
  Save();
}

// Refunds only the seats that paid. It is reached only before a game runs, so the free paid mark
// that Begin gives seat 1 never turns into coins. The caller saves.
void Match::CallOff(Phase phase) {
  game_.phase = phase;
  game_.deadline = 0;
  for (const int index : {0, 1}) {
    Seat& seat = game_.seats[index];
    if (seat.paid) Credit(world_, seat.player, game_.bet.price);
    seat.saw_end = true;
    Notify(index, phase == Phase::kRejected ? PushType::kReject : PushType::kCancel);
  }
}

// Expects the last turn to be recorded already, since Rate reads the final scores, and the caller
// to save afterwards. The winner is set first because Rate compares each seat with it.
// Pass-and-play games end here without ratings, pushes or a rematch.
void Match::Decide(Phase phase, int winner) {
  game_.phase = phase;
  game_.winner = winner;
  game_.deadline = 0;
  game_.word_refused = false;
  if (game_.IsPassAndPlay()) return;

  for (const int seat : {0, 1}) {
    Rate(seat);
    Notify(seat, seat == winner ? PushType::kWon : PushType::kLost);
  }
  // Only a win on the board brings a rematch, not a resignation or a forfeit.
  if (phase == Phase::kWon && !game_.is_tutorial && !HasExpired(world_, game_)) {
    Game rematch = Offer(world_, game_.type, game_.locale, game_.bet, game_.seats[0].player,
                         game_.seats[1].player);
    // Offer has stored the rematch already, so the link needs a second save. It also keeps Enter
    // from adding a favourite again for a friend-code game.
    rematch.previous_game = game_.id;
    world_.games.Save(rematch);
    game_.rematch = rematch.id;
  }
}

void Match::Rate(int seat) {
  const bool won = seat == game_.winner;
  // Works on a copy that is stored in the last line, so nothing called in between may save the
  // same player by another way.
  Player player = world_.players.Get(game_.seats[seat].player);
  ++(won ? player.games_won : player.games_lost);
  if (won) {
    player.coins += game_.bet.gain;
    player.coins_won += game_.bet.gain;
  }
  // Simulated players keep their level, so that there is always a match for a beginner.
  if (player.kind == Player::Kind::kHuman) {
    const int level = LevelOf(player);
    // The level from before the game sets the floor, so a loss never costs a level. If
    // RatingFor(level) is 200, a rating of 205 falls to 200 after a loss and rises to 245 after a
    // win.
    player.rating =
        std::max(RatingFor(level), player.rating + (won ? kRatingForWin : kRatingForLoss));
    if (LevelOf(player) > level) {
      ++player.free_hints;
      ++player.free_autoplays;
      OfferUnlockedBet(player);
    }
    // The loser too earns the points scored on the board; the 30 on top are the winner's.
    AddLeaguePoints(world_, player, game_.position.scores[seat] + (won ? kLeaguePointsForWin : 0));
  }
  world_.players.Save(player);
}

// Offers just the bets that open at exactly the level reached: at level 5 those with `min_level`
// 5, not those with 4. Seat 1 stays free, and the game at hand remembers the offer's id.
void Match::OfferUnlockedBet(const Player& winner) {
  constexpr auto kType = dto::GameTypeDto::BET_AND_WIN;
  for (const BetOffer& offer : BetsFor(world_, winner, kType)) {
    if (offer.min_level != LevelOf(winner)) continue;
    game_.unlocked_game = Offer(world_, kType, game_.locale, offer.bet, winner.id, 0).id;
  }
}

}  // namespace tavlin::server
