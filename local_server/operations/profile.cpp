// A player's name, picture and record.

#include "local_server/games/chat_lock.h"
#include "local_server/games/match.h"
#include "local_server/leagues/cups.h"
#include "local_server/operations/routes.h"
#include "local_server/pictures/pictures.h"
#include "local_server/pictures/uploads.h"
#include "local_server/world/lists.h"
#include "local_server/world/players.h"
#include "protocol/dto/players.h"
#include "protocol/dto/statistics.h"

namespace tavlin::server {
namespace {

/// What one's own statistics and another player's profile have in common.
template <class Dto>
Dto Record(World& world, const Player& player) {
  // Wins are counted by league level and by cup city. The maps are ordered, so the lists built
  // from them come out in the order of those keys.
  std::map<int, int> league_wins;
  std::map<QString, int> cup_wins;
  // One entry is one tournament played, and pool_rank 1 is a win in the player's own pool. The
  // medals further down count top_rank 1 instead, so a pool win alone earns no medal.
  for (const Entry& entry : world.entries.Where("player = ? AND pool_rank = 1", {player.id})) {
    const Tournament tournament = world.tournaments.Get(entry.tournament);
    // Both branches name an int in a map, so the increment lands in whichever is chosen, and a key
    // seen for the first time starts from 0. Two leagues won at level 3 give {3: 2}.
    ++(tournament.IsCup() ? cup_wins[tournament.city] : league_wins[entry.level]);
  }
  // The score is capped at the threshold of the next level, so that it does not pass
  // scoreMaxRange. If that threshold were 1200 and the rating 1350, the score shown would be 1200.
  const int level = LevelOf(player);
  return {
      .nbWonGames = player.games_won,
      .nbLostGames = player.games_lost,
      .nbWonCoins = player.coins_won,
      .level = level,
      .score = std::min(player.rating, RatingFor(level + 1)),
      .scoreMinRange = RatingFor(level),
      .scoreMaxRange = RatingFor(level + 1),
      .leagueCups = ListOf(league_wins,
                           [](auto won) {
                             return dto::LeagueCupDto{won.first, won.second};
                           }),
      .leagueLevel = player.league_level,
      .medals = {dto::MedalDto{dto::MedalTypeDto::BEST_PLAYER,
                               world.entries.Count("player = ? AND top_rank = 1", {player.id})}},
      .cupBadges = ListOf(cup_wins, [&](auto won) {
        // A city that no longer matches a known cup still gets its badge, with the stored key in
        // the place of the translated name.
        const Cup* cup = FindCup(won.first);
        return dto::CupBadgeDto{cup ? In(world.tongue, cup->name) : won.first, won.second,
                                world.Url(BadgePath(won.first))};
      })};
}

dto::UserStatsResponseDto OwnStatistics(const Call& call) {
  const Player player = call.CallerOrNobody();
  auto stats = Record<dto::UserStatsResponseDto>(call.world, player);
  // Newest first. RememberWrongWord trims the rows whenever it adds one, so no limit is needed
  // here.
  stats.wrongWords =
      ListOf(call.world.wrong_words.Where("player = ? ORDER BY id DESC", {player.id}),
             [](const WrongWord& wrong) { return dto::WordStatDto{wrong.word}; });
  return stats;
}

dto::PlayerProfileResponseDto Profile(const Call& call) {
  using enum dto::PlayerBlockedStatusDto;
  World& world = call.world;
  const int64_t player = call.Caller().id;
  const Player other = call.Opponent();
  // Another player learns of a private account only that it is private. The owner passes this line
  // and gets the whole profile.
  if (other.is_private && other.id != player) return {.isPrivateAccount = true};

  auto profile = Record<dto::PlayerProfileResponseDto>(world, other);
  profile.nbFriends = world.relations.Count("player = ? AND NOT blocked", {other.id});
  profile.createUnixTimestamp = other.created_at;
  // The same count is taken twice with the two players swapped: first the caller's wins, then the
  // other's.
  profile.nbWonGamesAgainstHim = GamesWonAgainst(world, player, other.id);
  profile.nbLostGamesAgainstHim = GamesWonAgainst(world, other.id, player);
  profile.opponentPictureUrl = world.Url(other.picture);
  // CheckFavourite returns a refusal or nothing, so nothing means yes. The operation that adds a
  // favourite throws the refusal of this same check, so the two agree.
  profile.canBeFriends = !CheckFavourite(world, player, other);
  profile.areAlreadyFriends = IsFavourite(world, player, other.id);
  profile.isPrivateAccount = other.is_private;
  if (HasBlocked(world, other.id, player)) profile.blockedStatus = BLOCKED_BY_OPPONENT;
  // Comes second on purpose of order: when each has blocked the other, the caller's own block is
  // the one reported.
  if (HasBlocked(world, player, other.id)) profile.blockedStatus = BLOCKED_BY_PLAYER;
  return profile;
}

/// The same path reports the player's language, which the server has no use for.
dto::DefaultResponseDto Rename(const Call& call) {
  if (!call.Has("name")) return Done();
  // Trims the ends and folds inner runs of white space into one space, so "  Ann   Lee " is stored
  // as "Ann Lee". A name of spaces alone becomes empty and is refused below. The length limit is
  // given for the text as sent, before this folding.
  const QString name = call.Text("name", kLongestName).simplified();
  Require(!name.isEmpty(), code::kBadRequest, "the name is empty");
  call.world.players.Update(call.Caller().id, [&](Player& player) { player.name = name; });
  return Done();
}

// The setting is stored before the open games are gone through, so whatever the pushes read from
// the world is the new value.
dto::DefaultResponseDto SetPrivate(const Call& call) {
  const int64_t id = call.Caller().id;
  call.world.players.Update(
      id, [&](Player& player) { player.is_private = call.Flag("isPrivateAccount"); });
  for (const Game& game : OpenGames(call.world, id)) PushChatBlockers(call.world, game, id);
  return Done();
}

// Clears both the stored bytes and the path that leads to them. With no picture to remove it still
// answers success, which lets SetPicture call it every time.
dto::DefaultResponseDto RemovePicture(const Call& call) {
  const int64_t id = call.Caller().id;
  call.world.uploads.Remove("player = ?", {id});
  call.world.players.Update(id, [](Player& player) { player.picture.clear(); });
  return Done();
}

/// Before the lock, since decoding takes time as the picture grows. SetPicture refuses it missing.
void CheckUpload(const Parameters& parameters) {
  if (const auto picture = parameters.find("picture"); picture != parameters.end()) {
    CheckPicture(picture->second);
  }
}

dto::PlayerPictureDto SetPicture(const Call& call) {
  const QByteArray& bytes = call.Bytes("picture");
  // The old upload goes before the new one is added, so a player does not gather rows in uploads.
  // The player is read only after this, so the Save below starts from the row as the removal left
  // it.
  RemovePicture(call);
  // Each upload has an address of its own, so no cache shows the one before. Only those who are
  // shown the picture learn it: no number leads from one player's picture to the next.
  Player player = call.Caller();
  const QString token = DrawToken();
  call.world.uploads.Add({.player = player.id, .bytes = bytes, .token = token});
  player.picture = UploadPath(token);
  call.world.players.Save(player);
  return {call.world.Url(player.picture), call.world.Url(player.picture)};
}

// A missing or empty token is turned away without a search and gets the same refusal as an unknown
// one. As the path lies outside /rest, that refusal reaches the client as a plain 404.
Reply UploadedPicture(const Call& call) {
  const QString token = call.OptionalText("token");
  const auto upload =
      token.isEmpty() ? std::nullopt : call.world.uploads.First("token = ?", {token});
  Require(upload.has_value(), code::kNotFound, "there is no such picture");
  return {200, PictureType(upload->bytes), upload->bytes};
}

// Takes the parameters alone, so Route files it under `alone`: Prepare draws the picture itself,
// with no Call and no World.
Reply Avatar(const Parameters& parameters) {
  return {200, "image/png", DrawAvatar(NumberOf(parameters, "id"))};
}

}  // namespace

// The empty braces on the picture route stand for no unpack step, leaving the body as it came.
// CheckUpload after them is the check that Prepare runs before Dispatch is reached.
Routes ProfileRoutes() {
  return {{"/rest/player/stats/user", OwnStatistics},
          {"/rest/player/profile", Profile},
          {"/rest/player/update/data", Rename},
          {"/rest/player/update/private/account", SetPrivate},
          {"/rest/player/update/picture", SetPicture, Asked::kByPost, {}, CheckUpload},
          {"/rest/player/picture/remove", RemovePicture},
          {"/pictures/upload", UploadedPicture, Asked::kToRead},
          {"/pictures/avatar", Avatar, Asked::kToRead}};
}

}  // namespace tavlin::server
