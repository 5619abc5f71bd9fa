// Starting, listing and loading games.

#include "local_server/games/bets.h"
#include "local_server/games/game_view.h"
#include "local_server/games/match.h"
#include "local_server/operations/routes.h"
#include "local_server/world/lists.h"
#include "local_server/world/players.h"
#include "protocol/dto/game_configs.h"

namespace tavlin::server {
namespace {

using enum dto::GameTypeDto;

constexpr int kMostComputerGames = 3;
/// Games that a player starts in an hour: more than a person plays, and few enough that a program
/// that starts free ones without end, each kept for good, does not fill the disk.
constexpr int kMostNewGamesAnHour = 120;
/// Games in a player's list, at most, when they start one: more than a person follows, and few
/// enough that the list, answered under the lock that every player waits for, stays quick. A
/// tutorial never ends by itself.
constexpr int kMostOpenGames = 100;
/// Whoever has not made the first move by then has probably left.
constexpr int kFreshGameTime = 5 * kMinute;

QString Locale(const Call& call) {
  const QString locale = call.Text("locale");
  Require(FindLanguage(locale.toStdString()), code::kUnknownLocale, "there is no such dictionary");
  return locale;
}

Bet ChosenBet(const Call& call, dto::GameTypeDto type) {
  const Player player = call.Caller();
  const QString id = call.OptionalText("betId");
  for (const BetOffer& offer : BetsFor(call.world, player, type)) {
    if ((id.isEmpty() || id == offer.bet.id) && LevelOf(player) >= offer.min_level)
      return offer.bet;
  }
  throw Refusal(code::kUnknownBet, "the bet is not on offer");
}

Game Offer(const Call& call, dto::GameTypeDto type, const Bet& bet, int64_t opponent) {
  const Row within_the_hour{call.Caller().id, call.world.Now() - kHour};
  if (call.world.games.Count("player0 = ? AND created_at > ?", within_the_hour) >=
      kMostNewGamesAnHour) {
    // Until the earliest of them is an hour old.
    const Game earliest = *call.world.games.First(
        "player0 = ? AND created_at > ? ORDER BY created_at LIMIT 1", within_the_hour);
    throw Busy("too many new games", earliest.created_at + kHour - call.world.Now());
  }
  Require(std::ssize(OpenGames(call.world, call.Caller().id)) < kMostOpenGames, code::kBadRequest,
          "too many open games");
  return Match::Offer(call.world, type, Locale(call), bet, call.Caller().id, opponent);
}

GameView Enter(const Call& call, const Game& game) {
  const int64_t player = call.Caller().id;
  const bool end_seen = game.IsOver() && game.seats[game.SeatOf(player)].saw_end;
  Match match(call.world, game, player);
  match.Enter();
  return {call.world, match.State(), player, end_seen};
}

dto::GameDataResponseDto NewPassAndPlay(const Call& call) {
  return Enter(call, Offer(call, PASS_AND_PLAY, {}, call.Caller().id)).Created();
}

dto::GameDataResponseDto NewTutorial(const Call& call) {
  Game game = Offer(call, REMOTE_AI, {}, Computer(call.world).id);
  game.is_tutorial = true;
  return Enter(call, game).Created();
}

bool HasJustFinishedTutorial(const Call& call) {
  const auto last =
      call.world.games.First("player0 = ? ORDER BY id DESC LIMIT 1", {call.Caller().id});
  return last && last->is_tutorial && last->phase == Phase::kWon;
}

dto::GameDataResponseDto NewComputerGame(const Call& call) {
  const int running = call.world.games.Count("player0 = ? AND type = ? AND phase = ?",
                                             {call.Caller().id, REMOTE_AI, Phase::kRunning});
  Require(running < kMostComputerGames, code::kTooManyComputerGames, "too many such games");
  const bool is_challenge = HasJustFinishedTutorial(call);
  const Game game = Offer(call, REMOTE_AI, ChosenBet(call, REMOTE_AI), Computer(call.world).id);
  // The client asks for this one behind the player's back, so it must cost nothing yet.
  if (is_challenge) return GameView(call.world, game, call.Caller().id).Created();
  return Enter(call, game).Created();
}

template <dto::GameTypeDto type>
dto::GameDataResponseDto NewInvitation(const Call& call) {
  const Player player = call.Caller();
  const Player opponent = call.Opponent("opponentPublicId");
  Require(opponent.id != player.id, code::kUnknownOpponent, "that is the player's own code");
  Require(!EitherBlocks(call.world, player.id, opponent.id), code::kBlockedInvitation, "blocked");
  return Enter(call, Offer(call, type, ChosenBet(call, type), opponent.id)).Created();
}

dto::GameDataResponseDto NewRandomGame(const Call& call) {
  World& world = call.world;
  const int64_t player = call.Caller().id;
  const Bet bet = ChosenBet(call, BET_AND_WIN);
  for (const Game& waiting : world.games.Where(
           "player1 = 0 AND player0 != ? AND locale = ? AND bet_type = ? AND bet_price = ? AND "
           "phase IN (?, ?) AND played_at > ? ORDER BY id",
           {player, Locale(call), bet.type, bet.price, Phase::kInitialMove,
            Phase::kWaitingForOpponent, world.Now() - kFreshGameTime})) {
    if (EitherBlocks(world, player, waiting.seats[0].player)) continue;
    Match match(world, waiting, player);
    match.Join();
    return GameView(world, match.State(), player).Created();
  }
  return Enter(call, Offer(call, BET_AND_WIN, bet, 0)).Created();
}

dto::GameDataWithReplayResponseDto Load(const Call& call) {
  return Enter(call, call.OwnGame()).Loaded();
}

dto::ListGameResponseDto List(const Call& call) {
  const int64_t player = call.CallerOrNobody().id;
  const auto none = dto::List<dto::ListGameItemDto>::Empty();
  dto::ListGameResponseDto list{none, none};
  if (call.IsAnonymous()) return list;
  for (const Game& game : OpenGames(call.world, player)) {
    const dto::ListGameItemDto item = GameView(call.world, game, player).Listed();
    (item.isActivePlayer ? list.yourMoves : list.theirMoves).push_back(item);
  }
  return list;
}

/// The named game or else the latest, of the named player or else the caller. A game with a private
/// account in it is shown to its own two players only, since a replay names both.
dto::GameReplayResponseDto Replay(const Call& call) {
  const Player caller = call.Caller();
  Player player = caller;
  if (call.Has("hofPlayerPublicId")) {
    const Player other = call.Opponent("hofPlayerPublicId");
    Require(!other.is_private || other.id == player.id, code::kUnknownGame, "a private account");
    player = other;
  }
  const auto game = call.world.games.First(
      "(player0 = ?1 OR player1 = ?1) AND ?2 IN (0, id) AND phase BETWEEN ?3 AND ?4 "
      "AND (?5 IN (player0, player1) OR NOT EXISTS "
      "     (SELECT 1 FROM players WHERE is_private AND id IN (player0, player1))) "
      "ORDER BY played_at DESC, id DESC LIMIT 1",
      {player.id, call.Has("gameId") ? call.Number("gameId") : 0, Phase::kWon, Phase::kTimedOut,
       caller.id});
  Require(game.has_value(), code::kUnknownGame, "there is no such finished game");
  return GameView(call.world, *game, player.id).Replay();
}

dto::GameConfigsDto Configurations(const Call& call) {
  World& world = call.world;
  Player player;
  if (!call.IsAnonymous()) {
    player = world.players.Update(call.Caller().id, [&](Player& p) { RotateSpecialBet(world, p); });
  }
  dto::GameConfigsDto configs;
  for (const auto type : {BET_AND_WIN, FRIEND_CODE, REMOTE_AI}) {
    std::vector<BetOffer> offers = BetsFor(world, player, type);
    const int turn_seconds = offers.front().bet.turn_seconds;
    // A special bet belongs at the top of the client's list.
    std::ranges::stable_partition(offers, [](const BetOffer& offer) { return offer.until != 0; });
    configs.gameConfs.push_back(dto::GameConfDto{
        type, turn_seconds,
        ListOf(offers, [](const BetOffer& offer) { return dto::BetIdDto{offer.bet.id}; })});
    for (const auto& [bet, name, min_level, until] : offers) {
      configs.betConfs.push_back(dto::BetConfDto{.id = bet.id,
                                                 .bet = bet.price,
                                                 .gain = bet.gain,
                                                 .minEloLevel = min_level,
                                                 .durationInSec = until ? until - world.Now() : 0,
                                                 .name = name,
                                                 .type = bet.type,
                                                 .turnDuration = bet.turn_seconds});
    }
  }
  return configs;
}

}  // namespace

Routes GameRoutes() {
  return {{"/rest/game/new/pass_and_play", NewPassAndPlay},
          {"/rest/game/new/tutorial", NewTutorial},
          {"/rest/game/new/remote_ai", NewComputerGame},
          {"/rest/game/new/friend_code", NewInvitation<FRIEND_CODE>},
          {"/rest/game/new/player_code", NewInvitation<PLAYER_CODE>},
          {"/rest/game/new/bet_and_win", NewRandomGame},
          {"/rest/game/load2", Load},
          {"/rest/game/list", List, Asked::kToRead},
          {"/rest/game/conf", Configurations},
          {"/rest/gamereplay/hof/load", Replay}};
}

}  // namespace tavlin::server
