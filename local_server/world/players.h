#pragma once

#include "local_server/world/world.h"

// Accounts, their levels and purses, and what they are to each other.
namespace tavlin::server {

inline constexpr int kLongestName = 40;

/// Gives a new database the computer opponent and the simulated players.
void Populate(World& world);

/// Brings what an earlier version stored up to date.
void Upgrade(World& world);

/// 128 bits from the system's random source, in hexadecimal, for an address that only those who
/// were given it can know.
QString DrawToken();

inline constexpr Wording kComputerName{"Computer",  "Ordinateur", "Computer",
                                       "Ordenador", "Computer",   "Computador"};

/// A guest who gives no name is called after a number, in the language of the sign-in.
Player CreateHuman(World& world, const QString& name = {});
Player Computer(World& world);
std::vector<Player> SimulatedPlayers(World& world);

/// Refuses a code that belongs to nobody.
Player PlayerByPublicId(World& world, const QString& public_id);

/// The rating at which a level begins.
constexpr int RatingFor(int level) { return 50 * level * (level - 1); }
int LevelOf(const Player& player);

/// The name that others read: a person's own, and for the computer, an account that is gone or a
/// guest who never chose a name, what it is in the reader's language.
QString ShownName(const World& world, const Player& player);

void Credit(World& world, int64_t player, int coins, int jokers = 0);

bool IsFavourite(World& world, int64_t player, int64_t other);
bool HasBlocked(World& world, int64_t player, int64_t other);
bool EitherBlocks(World& world, int64_t player, int64_t other);

/// Why the other cannot become one of the player's favourites, if there is a reason.
std::optional<Refusal> CheckFavourite(World& world, int64_t player, const Player& other);

/// Does nothing if they are one already.
void AddFavourite(World& world, int64_t player, int64_t other);

int GamesWonAgainst(World& world, int64_t player, int64_t other);

}  // namespace tavlin::server
