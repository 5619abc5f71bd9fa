// What a player can do inside a game.

#include "local_server/games/bets.h"
#include "local_server/games/game_view.h"
#include "local_server/games/match.h"
#include "local_server/operations/routes.h"

namespace tavlin::server {
namespace {

constexpr int kWrongWordsKept = 10;
/// Between the nudges of a game that tell the other player: a nudge sent again tells nothing new,
/// and nudges without end would push out whatever else is queued for them.
constexpr int kBetweenNudges = kHour;

// Opens the caller's own game and lets a move through only on their turn. A computer's challenge
// is entered first, so the turn check judges the state that entering leaves behind. The gameVer
// the client sends goes into the same check, so every move built on this helper must carry it.
Match MatchAtCallersTurn(const Call& call) {
  Match match(call.world, call.OwnGame(), call.Caller().id);
  if (match.State().IsComputersChallenge()) match.Enter();
  match.RequireTurn(call.Number("gameVer"));
  return match;
}

GameView View(const Call& call, const Game& game) { return {call.world, game, call.Caller().id}; }

void RememberWrongWord(World& world, int64_t player, const QString& word) {
  world.wrong_words.Add({.player = player, .word = word});
  // In SQLite LIMIT -1 means no limit, so the subquery skips the ten newest ids of this player and
  // yields all older ones. With 11 rows it yields one id, the oldest, and that row goes. The new
  // word must be added first, or the table would settle at 11.
  world.wrong_words.Remove(
      "id IN (SELECT id FROM wrong_words WHERE player = ? ORDER BY id DESC LIMIT -1 OFFSET ?)",
      {player, kWrongWordsKept});
}

// A word the match objects to comes back as an ordinary reply with valid set to false, not as a
// thrown refusal. A refusal changes nothing, so throwing here would also lose the wrong word that
// has just been remembered.
dto::PlayWord2ResponseDto PlayWord(const Call& call) {
  Match match = MatchAtCallersTurn(call);
  const auto tiles = ParseTiles(call.Text("word").toStdString());
  Require(tiles && !tiles->empty(), code::kMalformedMove, "that is no move");
  const auto objection = match.Play(*tiles);
  if (!objection) return View(call, match.State()).Played();

  const QString word = QString::fromStdString(objection->word);
  // An objection may name no word. Then the client still gets its code, but nothing is added to
  // the player's list.
  if (!word.isEmpty()) RememberWrongWord(call.world, call.Caller().id, word);
  dto::PlayWord2ResponseDto reply = View(call, match.State()).Played();
  reply.valid = false;
  reply.invalidWord = word;
  reply.invalidCode = QString::number(objection->code);
  return reply;
}

dto::PlayWord2ResponseDto Skip(const Call& call) {
  Match match = MatchAtCallersTurn(call);
  match.Skip();
  return View(call, match.State()).Played();
}

dto::DefaultResponseDto UseJoker(const Call& call) {
  MatchAtCallersTurn(call).UseJoker();
  return Done();
}

// Hands out a copy of the game, which outlives the Match it came from. PayForHelp later saves that
// copy whole, so nothing may change the stored game between the two.
Game GameOpenToHelp(const Call& call) {
  const Match match = MatchAtCallersTurn(call);
  match.RequireFreeToPlay();
  Require(!match.State().IsPassAndPlay(), code::kHelpDisabled, "there is no help in this game");
  return match.State();
}

/// Each kind of help is paid for once in a turn, however often it is asked for.
Player PayForHelp(const Call& call, Game game, bool Game::*bought, int Player::*free, int cost) {
  Player player = call.Caller();
  // The flag and the free counter come as pointers to members, so the same steps serve hints and
  // autoplay, and each keeps its own flag and counter.
  if (game.*bought) return player;
  // Free uses go before jokers: a player with one free hint and no jokers still gets the hint and
  // is left with none free.
  if (player.*free > 0) {
    --(player.*free);
  } else {
    // Throws before either Save, so a player who cannot pay keeps both purse and game as they
    // were.
    Require(player.jokers >= cost, code::kNoMoreJokers, "not enough jokers");
    player.jokers -= cost;
  }
  game.*bought = true;
  call.world.games.Save(game);
  call.world.players.Save(player);
  return player;
}

// The hint is worked out before it is paid for, so an empty one costs nothing. The counts in the
// reply come from the player that PayForHelp returns, and so already show the payment.
dto::UseHintResponseDto Hint(const Call& call) {
  const Game game = GameOpenToHelp(call);
  const dto::GameHintResponseDto hint = View(call, game).Hint();
  const Player player = hint.hints.empty() ? call.Caller()
                                           : PayForHelp(call, game, &Game::hint_bought,
                                                        &Player::free_hints, kHintCost);
  return {hint, player.free_hints, player.jokers};
}

dto::UseAutoPlayResponseDto AutoPlay(const Call& call) {
  const Game game = GameOpenToHelp(call);
  const dto::GameAutoPlayResponseDto move = View(call, game).AutoPlay();
  const Player player = move.letters.empty() ? call.Caller()
                                             : PayForHelp(call, game, &Game::autoplay_bought,
                                                          &Player::free_autoplays, kAutoplayCost);
  return {move, player.free_autoplays, player.jokers};
}

// Does not go through MatchAtCallersTurn, so neither the turn nor a gameVer is asked for here.
dto::GameResignResponseDto Resign(const Call& call) {
  const int64_t player = call.Caller().id;
  Match match(call.world, call.OwnGame(), player);
  match.Resign();
  // Read after Resign, so the turn and version in the reply are those that resigning leaves.
  const Game& game = match.State();
  return {.id = game.id,
          .type = game.type,
          .theirTurn = game.position.active != game.SeatOf(player),
          .version = game.version};
}

dto::NudgeResponseDto Nudge(const Call& call) {
  const Game game = call.OwnGame();
  const int seat = game.position.active;
  Require(game.phase == Phase::kRunning || game.phase == Phase::kWaitingForAcceptance,
          code::kWrongPlayState, "nobody is to move");
  // A nudge that comes too soon, or when the caller is the one to move, gets the same reply as one
  // that is sent. After a nudge at 10:00, one at 10:59 is dropped and one at 11:00 goes out. The
  // time is kept on the game, not on the player who nudged.
  if (game.seats[seat].player != call.Caller().id &&
      game.nudged_at <= call.world.Now() - kBetweenNudges) {
    call.world.games.Update(game.id, [&](Game& nudged) { nudged.nudged_at = call.world.Now(); });
    Push(call.world, game, seat, PushType::kNudge);
  }
  return {.type = game.type};
}

}  // namespace

// These keep the default kToAct, so they go by GET only and pass through AnswerOnce: a move
// repeated with the same requestKey is not played twice.
Routes PlayRoutes() {
  return {{"/rest/play/word2", PlayWord},    {"/rest/play/skip2", Skip},
          {"/rest/play/joker", UseJoker},    {"/rest/play/hint", Hint},
          {"/rest/play/autoplay", AutoPlay}, {"/rest/play/resign", Resign},
          {"/rest/play/nudge", Nudge}};
}

}  // namespace tavlin::server
