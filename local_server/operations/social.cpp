// Favourites, blocks, and finding somebody to play.

#include <set>

#include "local_server/games/match.h"
#include "local_server/operations/routes.h"
#include "local_server/world/lists.h"
#include "local_server/world/players.h"
#include "protocol/dto/friends.h"
#include "protocol/dto/players.h"

namespace tavlin::server {
namespace {

constexpr int kLastOpponents = 20;
constexpr int kSuggestions = 5;

/// A favourite who has made their account private since keeps their picture to themselves, as their
/// profile does.
dto::FriendsStatsListResponseDto Favourites(const Call& call) {
  World& world = call.world;
  const int64_t player = call.CallerOrNobody().id;
  // Blocks live in the same table as favourites, told apart by the flag, so they have to be left
  // out here. The scores are wins against each other, counted once for each side.
  return {ListOf(world.relations.Where("player = ? AND NOT blocked ORDER BY id", {player}),
                 [&](const Relation& relation) {
                   const Player other = world.players.Get(relation.other);
                   return dto::FriendsStatsListItemDto{
                       .opponentName = ShownName(world, other),
                       .opponentPictureUrl = other.is_private ? "" : world.Url(other.picture),
                       .opponentScore = GamesWonAgainst(world, other.id, player),
                       .playerScore = GamesWonAgainst(world, player, other.id),
                       .publicId = other.public_id,
                       .opponentLevel = LevelOf(other)};
                 })};
}

dto::AddFriendResponseDto Add(const Call& call) {
  const Player player = call.Caller();
  const Player other = call.Opponent();
  // The refusal is returned, not thrown, so that a profile can ask the same question without
  // failing. Here it is thrown before anything is stored.
  if (const auto refusal = CheckFavourite(call.world, player.id, other)) throw *refusal;
  AddFavourite(call.world, player.id, other.id);
  return {player.secret, other.public_id};
}

dto::DeleteFriendResponseDto Remove(const Call& call) {
  const Player player = call.Caller();
  const Player other = call.Opponent();
  Require(IsFavourite(call.world, player.id, other.id), code::kNotAFavourite, "not a favourite");
  // Removes only the caller's side: if the other player has the caller as a favourite, that stays.
  // The statement does not look at the blocked flag and relies on the check above to have found a
  // favourite.
  call.world.relations.Remove("player = ? AND other = ?", {player.id, other.id});
  return {player.secret, other.public_id};
}

/// Blocking somebody gives up the games against them.
dto::BlockPlayerResponseDto Block(const Call& call) {
  World& world = call.world;
  const int64_t player = call.Caller().id;
  const int64_t other = call.Opponent().id;
  Require(other != player, code::kBadRequest, "that is the player's own code");
  // A block that already stands is answered with false, and nothing below is done again.
  if (HasBlocked(world, player, other)) return {false};

  // With both ids in both lists, one statement ends the favourites in either direction. Blocked
  // rows are spared, so a block that the other player has set on the caller survives.
  world.relations.Remove("player IN (?1, ?2) AND other IN (?1, ?2) AND NOT blocked",
                         {player, other});
  world.relations.Add({.player = player, .other = other, .blocked = true});
  for (const Game& game : UnfinishedGames(world, player)) {
    // The seats are 0 and 1, so 1 minus one's own is the opponent's. It is the player who blocks
    // that resigns, not the one who is blocked.
    if (game.seats[1 - game.SeatOf(player)].player == other) Match(world, game, player).Resign();
  }
  return {true};
}

dto::OpponentsHistoryResponseDto LastOpponents(const Call& call) {
  World& world = call.world;
  const int64_t player = call.CallerOrNobody().id;
  auto opponents = dto::List<dto::OpponentDto>::Empty();
  // Starts with the player's own id, so a game with the same player in both seats lists nobody.
  std::set<int64_t> met{player};
  // Only games that both sides have paid for count, latest first. There is no LIMIT, since rows
  // are dropped below and the limit is on the opponents listed, not on the games read.
  for (const Game& game : world.games.Where(
           "(player0 = ?1 OR player1 = ?1) AND paid0 AND paid1 ORDER BY played_at DESC, id DESC",
           {player})) {
    const int64_t id = game.seats[1 - game.SeatOf(player)].player;
    // Takes each opponent once, at the place of their latest game: games against A, B and A again
    // list A, then B. An id already met ends the test there, without asking about blocks.
    if (!met.insert(id).second || EitherBlocks(world, player, id)) continue;
    const Player other = world.players.Get(id);
    // Without a public code the client would have no way to name this opponent in a later request,
    // so they are passed over, as in Suggestions.
    if (other.public_id.isEmpty()) continue;
    // Like a favourite, a private account keeps its picture to its games.
    const QString picture = other.is_private ? "" : world.Url(other.picture);
    opponents.push_back(
        dto::OpponentDto{ShownName(world, other), picture, other.public_id, LevelOf(other)});
    if (std::ssize(opponents) == kLastOpponents) break;
  }
  return {opponents};
}

/// Strangers without a game against the player: people first, then the nearest in rating.
dto::PlayerSuggestionsResponseDto Suggestions(const Call& call) {
  World& world = call.world;
  const Player player = call.CallerOrNobody();
  // The first subquery leaves out everybody the player has a relation to, favourite or blocked;
  // the second, those who have blocked the player. Somebody who merely has the player as a
  // favourite can still appear. BETWEEN relies on the order of the values in Phase, so a phase
  // placed between those two counts as a game under way. Within a kind, a player rated 1000 is
  // shown 1040 before 900, as 40 is nearer than 100.
  const std::vector<Player> strangers = world.players.Where(
      "id != ?1 AND public_id != '' AND NOT is_private "
      "AND id NOT IN (SELECT other FROM relations WHERE player = ?1) "
      "AND id NOT IN (SELECT player FROM relations WHERE other = ?1 AND blocked) "
      "AND id NOT IN (SELECT iif(player0 = ?1, player1, player0) FROM games "
      "               WHERE (player0 = ?1 OR player1 = ?1) AND phase BETWEEN ?2 AND ?3) "
      "ORDER BY kind, abs(rating - ?4), id LIMIT ?5",
      {player.id, Phase::kInitialMove, Phase::kRunning, player.rating, kSuggestions});
  return {ListOf(strangers, [&](const Player& other) {
    // The picture needs no test for privacy here, since the query has already left out private
    // accounts.
    return dto::PlayerSuggestionDto{.name = ShownName(world, other),
                                    .pictureUrl = world.Url(other.picture),
                                    .publicId = other.public_id,
                                    .level = LevelOf(other)};
  })};
}

}  // namespace

// All keep the default kToAct, so a repeat with the same requestKey gets the first answer. Without
// that, a Block sent again after a lost reply would be told false, though the first had worked.
Routes SocialRoutes() {
  return {{"/rest/friend/stats", Favourites},        {"/rest/friend/new", Add},
          {"/rest/friend/delete", Remove},           {"/rest/block/player", Block},
          {"/rest/player/opponents", LastOpponents}, {"/rest/player/suggestions", Suggestions}};
}

}  // namespace tavlin::server
