#include "local_server/world/players.h"

#include <QRandomGenerator>
#include <QStringList>

#include "local_server/pictures/pictures.h"
#include "local_server/rules/move_search.h"
#include "protocol/guest_name.h"

namespace tavlin::server {
namespace {

constexpr int kMostFavourites = 100;

constexpr char kSimulatedNames[] =
    "Ada Bruno Carmen Dario Elif Farid Greta Hugo Ines Jonas Keiko Luca Mara Nils Olga Pablo Quinn "
    "Rosa Sami Tess Uma Viktor Wanda Ximena Yusuf Zoe Amir Bea Cyril Dana Emil Fleur Gil Hana Ivo "
    "Jade Kofi Lena Milo Nora Oscar Pia Rui Sofia Theo";

/// The player id, which is all that a guest signs in with: any positive 64-bit number, from the
/// system's source rather than the seed, so that nothing public tells anything about it.
int64_t DrawSecret() {
  int64_t secret = 0;
  while (secret <= 0) {
    secret = static_cast<int64_t>(QRandomGenerator::system()->generate64() >> 1);
  }
  return secret;
}

/// Stores a player under a secret and a friend code that nobody else has.
Player Enrol(World& world, Player player) {
  // No letters that could be read as digits.
  constexpr std::string_view kCodeAlphabet = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
  constexpr int kCodeLength = 6;

  Dice dice = world.Roll(Chance::kAccount, world.players.Count("TRUE"));
  do {
    player.secret = DrawSecret();
    player.public_id.clear();
    while (player.public_id.size() < kCodeLength) player.public_id += dice.OneOf(kCodeAlphabet);
  } while (world.players.Count("secret = ? OR public_id = ?", {player.secret, player.public_id}));

  if (player.name.isEmpty())
    player.name = In(world.tongue, kGuestNames).arg(1000 + dice.Below(9000));
  // The client knows the computer by its lack of a code.
  if (player.kind == Player::Kind::kComputer) player.public_id.clear();
  player.created_at = player.seen_at = world.Now();
  return world.players.Add(player);
}

}  // namespace

QString DrawToken() {
  std::array<quint32, 4> words{};
  QRandomGenerator::system()->fillRange(words.data(), words.size());
  return QByteArray(reinterpret_cast<const char*>(words.data()), sizeof(words)).toHex();
}

void Upgrade(World& world) {
  // Pictures were once found by their number, which anybody could count up to.
  for (Upload upload : world.uploads.Where("token = ''")) {
    const QString numbered = QString("/pictures/upload?id=%1").arg(upload.id);
    upload.token = DrawToken();
    world.uploads.Save(upload);
    for (Player owner : world.players.Where("id = ? AND picture = ?", {upload.player, numbered})) {
      owner.picture = UploadPath(upload.token);
      world.players.Save(owner);
    }
  }
  // The desktop's stand-in for Google once made its accounts' ids of their names, which anybody
  // can claim. Such a link is undone: the player's next sign-in, which comes with their player id,
  // links the account's new id, which nobody else knows.
  for (Player player : world.players.Where("google_id GLOB 'local-*'")) {
    player.google_id.clear();
    world.players.Save(player);
  }
}

void Populate(World& world) {
  if (world.players.Count("TRUE") > 0) return;
  Enrol(world, {.kind = Player::Kind::kComputer, .name = "Computer"});
  int number = 0;
  for (const QString& name : QString(kSimulatedNames).split(' ')) {
    const int level = 1 + number % kTopLevel;
    Enrol(world, {.kind = Player::Kind::kSimulated,
                  .name = name,
                  .picture = AvatarPath(number++),
                  .rating = RatingFor(level),
                  .league_level = level - 1});
  }
}

Player CreateHuman(World& world, const QString& name) {
  return Enrol(world, {.name = name, .coins = 1000, .jokers = 10, .rubies = 200});
}

Player Computer(World& world) {
  return world.players.First("kind = ? LIMIT 1", {Player::Kind::kComputer}).value();
}

std::vector<Player> SimulatedPlayers(World& world) {
  return world.players.Where("kind = ? ORDER BY id", {Player::Kind::kSimulated});
}

Player PlayerByPublicId(World& world, const QString& public_id) {
  const auto player = world.players.First("public_id = ? AND public_id != ''", {public_id});
  Require(player.has_value(), code::kUnknownOpponent, "nobody has this code");
  return *player;
}

QString ShownName(const World& world, const Player& player) {
  constexpr Wording kFormerPlayer{"Former player",   "Ancien joueur",    "Ex giocatore",
                                  "Antiguo jugador", "Früherer Spieler", "Ex-jogador"};
  switch (player.kind) {
    case Player::Kind::kComputer:
      return In(world.tongue, kComputerName);
    case Player::Kind::kDeleted:
      return In(world.tongue, kFormerPlayer);
    case Player::Kind::kHuman:
      if (const auto number = GuestNumber(player.name))
        return In(world.tongue, kGuestNames).arg(*number);
      return player.name;
    default:
      return player.name;
  }
}

int LevelOf(const Player& player) {
  int level = 1;
  while (level < kTopLevel && player.rating >= RatingFor(level + 1)) ++level;
  return level;
}

void Credit(World& world, int64_t player, int coins, int jokers) {
  world.players.Update(player, [&](Player& credited) {
    credited.coins += coins;
    credited.jokers += jokers;
  });
}

bool IsFavourite(World& world, int64_t player, int64_t other) {
  return world.relations.Count("player = ? AND other = ? AND NOT blocked", {player, other}) > 0;
}

bool HasBlocked(World& world, int64_t player, int64_t other) {
  return world.relations.Count("player = ? AND other = ? AND blocked", {player, other}) > 0;
}

bool EitherBlocks(World& world, int64_t player, int64_t other) {
  return HasBlocked(world, player, other) || HasBlocked(world, other, player);
}

std::optional<Refusal> CheckFavourite(World& world, int64_t player, const Player& other) {
  if (other.id == player) return Refusal(code::kBadRequest, "that is the player's own code");
  if (EitherBlocks(world, player, other.id)) return Refusal(code::kBlockedFavourite, "blocked");
  if (other.is_private) return Refusal(code::kPrivateAccount, "the account is private");
  if (world.relations.Count("player = ? AND NOT blocked", {player}) >= kMostFavourites) {
    return Refusal(code::kTooManyFavourites, "too many favourites");
  }
  return std::nullopt;
}

void AddFavourite(World& world, int64_t player, int64_t other) {
  if (!IsFavourite(world, player, other)) world.relations.Add({.player = player, .other = other});
}

int GamesWonAgainst(World& world, int64_t player, int64_t other) {
  return world.games.Count(
      "phase BETWEEN ?3 AND ?4 AND ((player0 = ?1 AND player1 = ?2 AND winner = 0) OR "
      "(player1 = ?1 AND player0 = ?2 AND winner = 1))",
      {player, other, Phase::kWon, Phase::kTimedOut});
}

}  // namespace tavlin::server
