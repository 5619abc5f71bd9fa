#include "local_server/games/bets.h"

namespace tavlin::server {
namespace {

using enum dto::BetTypeDto;

constexpr int kSpecialBetTime = 2 * kHour;
constexpr int kTimeBetweenSpecialBets = kDay;

BetOffer Standard(const QString& name, int price, int min_level) {
  return {{name.toLower(), STANDARD_BET, price, 2 * price, kTurnSeconds}, name, min_level};
}

/// The house tops these up, so their gain is more than the two stakes.
const std::array<BetOffer, 5> kSpecialBets{{
    {{"pro", PRO_BET, 300, 750, kTurnSeconds}, "Pro"},
    {{"crazy-time", CRAZY_TIME_BET, 100, 400, kTurnSeconds}, "Crazy Time"},
    {{"happy-hour", HAPPY_HOUR_BET, 25, 100, kTurnSeconds}, "Happy Hour"},
    {{"mode-seven", MODE_SEVEN_BET, 77, 177, kTurnSeconds}, "Mode Seven"},
    {{"flash", FLASH_BET, 50, 150, kMinute}, "Flash"},
}};

std::vector<BetOffer> RandomOpponentBets(const World& world, const Player& player) {
  std::vector<BetOffer> offers{Standard("Pebble", 25, 1),  Standard("Copper", 50, 1),
                               Standard("Silver", 100, 2), Standard("Gold", 250, 4),
                               Standard("Pearl", 500, 6),  Standard("Diamond", 1000, 8)};
  for (BetOffer special : kSpecialBets) {
    if (special.bet.type != player.special_bet || world.Now() >= player.special_bet_until) continue;
    special.until = player.special_bet_until;
    // The client announces each id once.
    special.bet.id += QString("-%1").arg(special.until);
    offers.push_back(special);
  }
  return offers;
}

}  // namespace

std::vector<BetOffer> BetsFor(const World& world, const Player& player, dto::GameTypeDto type) {
  switch (type) {
    case dto::GameTypeDto::BET_AND_WIN:
      return RandomOpponentBets(world, player);
    case dto::GameTypeDto::REMOTE_AI:
      return {{{"computer", STANDARD_BET, 10, 20}, "Computer"}};
    default:
      return {Standard("Friendly", 20, 1)};
  }
}

void StartSpecialBet(const World& world, Player& player, dto::BetTypeDto type) {
  player.special_bet = type;
  player.special_bet_until = world.Now() + kSpecialBetTime;
}

void RotateSpecialBet(const World& world, Player& player) {
  const int64_t last = std::max(player.created_at, player.special_bet_until);
  if (world.Now() < last + kTimeBetweenSpecialBets) return;
  // A type's number is one more than its place in the table.
  const size_t next = static_cast<size_t>(player.special_bet) % kSpecialBets.size();
  StartSpecialBet(world, player, kSpecialBets[next].bet.type);
}

}  // namespace tavlin::server
