/*
 * Builds the list of bets that a player may choose from for a type of game, and keeps the turn of
 * special bets that run for a limited time. A special bet is held as two fields of the player, its
 * type and its end, which the rotation sets and the offers read. The rotation changes only the
 * Player it is handed and writes nothing to the world, so the caller has to store that player for
 * the bet to last.
 */
#include "local_server/games/bets.h"

#include "local_server/world/players.h"

namespace tavlin::server {
namespace {

using enum dto::BetTypeDto;

constexpr int kSpecialBetTime = 2 * kHour;
// Counted in seconds from the end of the last special bet, not from its start, so two starts lie
// at least 26 hours apart.
constexpr int kTimeBetweenSpecialBets = kDay;

/// The id is the English name, whatever the language of the offer.
BetOffer Standard(Tongue tongue, const Wording& name, int price, int min_level) {
  // The gain is both stakes together: "Pebble" at 25 gives the id "pebble" and a gain of 50.
  return {{QString(name[0]).toLower(), STANDARD_BET, price, 2 * price, kTurnSeconds},
          In(tongue, name),
          min_level};
}

// A wording lists English, French, Italian, Spanish, German and Portuguese in this order, and
// Standard relies on English being first.
constexpr Wording kFriendly{"Friendly",           "Amical",  "Amichevole", "Amistoso",
                            "Freundschaftsspiel", "Amistoso"};

struct SpecialBet {
  Bet bet;
  Wording name;
};

/// The house tops these up, so their gain is more than the two stakes. The names of the types
/// that the client also names itself are the client's.
const std::array<SpecialBet, 5> kSpecialBets{{
    {{"pro", PRO_BET, 300, 750, kTurnSeconds}, {"Pro", "Pro", "Pro", "Pro", "Pro", "Pro"}},
    {{"crazy-time", CRAZY_TIME_BET, 100, 400, kTurnSeconds},
     {"Crazy Time", "Moment de folie", "Momento folle", "Hora loca", "Verrückte Zeit",
      "Hora maluca"}},
    {{"happy-hour", HAPPY_HOUR_BET, 25, 100, kTurnSeconds},
     {"Happy Hour", "Happy Hour", "Happy Hour", "Hora feliz", "Happy Hour", "Happy Hour"}},
    {{"mode-seven", MODE_SEVEN_BET, 77, 177, kTurnSeconds},
     {"Mode Seven", "Mode Sept", "Modalità Sette", "Modo Siete", "Modus Sieben", "Modo Sete"}},
    {{"flash", FLASH_BET, 50, 150, kMinute},
     {"Flash", "Pari éclair", "Scommessa lampo", "Apuesta relámpago", "Blitzwette",
      "Aposta relâmpago"}},
}};

std::vector<BetOffer> RandomOpponentBets(const World& world, const Player& player) {
  const Tongue tongue = world.tongue;
  std::vector<BetOffer> offers{
      Standard(tongue, {"Pebble", "Caillou", "Ciottolo", "Guijarro", "Kiesel", "Seixo"}, 25, 1),
      Standard(tongue, {"Copper", "Cuivre", "Rame", "Cobre", "Kupfer", "Cobre"}, 50, 1),
      Standard(tongue, {"Silver", "Argent", "Argento", "Plata", "Silber", "Prata"}, 100, 2),
      Standard(tongue, {"Gold", "Or", "Oro", "Oro", "Gold", "Ouro"}, 250, 4),
      Standard(tongue, {"Pearl", "Perle", "Perla", "Perla", "Perle", "Pérola"}, 500, 6),
      Standard(tongue, {"Diamond", "Diamant", "Diamante", "Diamante", "Diamant", "Diamante"}, 1000,
               8)};
  for (const auto& [bet, name] : kSpecialBets) {
    // At most one entry passes, since each type is in the table once. The end itself no longer
    // counts: at special_bet_until the offer is gone.
    if (bet.type != player.special_bet || world.Now() >= player.special_bet_until) continue;
    BetOffer special{bet, In(tongue, name), 1, player.special_bet_until};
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
      return {{{"computer", STANDARD_BET, 10, 20}, In(world.tongue, kComputerName)}};
    default:
      return {Standard(world.tongue, kFriendly, 20, 1)};
  }
}

// Replaces whatever special bet was running. Type and end are set together because an offer needs
// both to match.
void StartSpecialBet(const World& world, Player& player, dto::BetTypeDto type) {
  player.special_bet = type;
  player.special_bet_until = world.Now() + kSpecialBetTime;
}

void RotateSpecialBet(const World& world, Player& player) {
  // While a bet runs its end lies ahead, so this never cuts one short, and calling it often does
  // no harm. A new account has its first special bet a day after sign-up.
  const int64_t last = std::max(player.created_at, player.special_bet_until);
  if (world.Now() < last + kTimeBetweenSpecialBets) return;
  // A type's number is one more than its place in the table.
  const size_t next = static_cast<size_t>(player.special_bet) % kSpecialBets.size();
  // Because of that shift, the number of the last type is already the place of the next one: 1
  // leads to place 1, "crazy-time", and 5 wraps round to place 0, "pro". The order of the table
  // must therefore follow the numbers of the types.
  StartSpecialBet(world, player, kSpecialBets[next].bet.type);
}

}  // namespace tavlin::server
