#pragma once

#include "local_server/world/world.h"

namespace tavlin::server {

inline constexpr int kTurnSeconds = kDay;

/// In jokers.
inline constexpr int kHintCost = 1;
inline constexpr int kAutoplayCost = 2;

struct BetOffer {
  Bet bet;
  /// In the language of whoever asks; the bet's id is the same in every language.
  QString name;
  int min_level = 1;
  /// When a special bet ends; 0 for one that is always there.
  int64_t until = 0;
};

/// The bets that a player is offered for a type of game, the cheapest standard one first.
std::vector<BetOffer> BetsFor(const World& world, const Player& player, dto::GameTypeDto type);

/// Opens a special bet to the player for the next hours.
void StartSpecialBet(const World& world, Player& player, dto::BetTypeDto type);

/// Starts the next special bet in turn, when the last one (or the sign-up) is a while ago.
void RotateSpecialBet(const World& world, Player& player);

}  // namespace tavlin::server
