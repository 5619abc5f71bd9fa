/*
 * Plays games turn by turn through Match, so that a new account finds them already under way,
 * finished or waiting. A StagedGame offers a game and enters the first player; each turn then
 * enters the active player if that is still to do and lets the server choose the move. The state
 * goes from game_ into a Match and back after every step, so the next step builds on the last.
 */
#include "local_server/scenarios/staged_games.h"

#include "local_server/games/bets.h"
#include "local_server/games/match.h"
#include "local_server/pictures/pictures.h"
#include "local_server/rules/move_search.h"
#include "local_server/world/players.h"

namespace tavlin::server {
namespace {

using enum dto::GameTypeDto;

/// The dictionary of the language that the player reads, which a new player's games take too.
QString LocaleOf(Tongue tongue) {
  // The languages stand in the same order as in the greetings and taunts below; a swapped pair
  // would give a player another language's dictionary.
  constexpr Wording kDictionaries{"en_US", "fr_FR", "it_IT", "es_ES", "de_DE", "pt_BR"};
  return In(tongue, kDictionaries);
}

class StagedGame {
 public:
  /// In the language of the player for whom it is staged, who signs up in it.
  StagedGame(World& world, dto::GameTypeDto type, int64_t first, int64_t second) : world_(world) {
    // Pass-and-play gets a default Bet with price 0, so Enter credits 0 coins. For other types the
    // list must hold at least one bet.
    const Bet bet = type == PASS_AND_PLAY ? Bet() : BetsFor(world, {}, type).front().bet;
    game_ = Match::Offer(world, type, LocaleOf(world.tongue), bet, first, second);
    // The second player enters in Play, when their first turn comes.
    Enter(first);
  }

  const Game& State() const { return game_; }

  /// Seat 0 plays at the first level, seat 1 at the second.
  StagedGame& Play(int turns, std::array<int, 2> levels = {3, 3}) {
    for (; turns > 0 && !game_.IsOver(); --turns) {
      const int seat = game_.position.active;
      Enter(game_.seats[seat].player);
      Match match(world_, game_);
      match.PlayAtLevel(levels[seat]);
      game_ = match.State();
    }
    return *this;
  }

 private:
  /// The house pays the stake.
  void Enter(int64_t player) {
    // Play calls this before each turn, and a seat pays once.
    if (game_.seats[game_.SeatOf(player)].paid) return;
    Credit(world_, player, game_.bet.price);
    Match match(world_, game_, player);
    match.Enter();
    game_ = match.State();
  }

  World& world_;
  Game game_;
};

int64_t Rival(World& world, const QString& name) {
  Player rival = CreateHuman(world, name);
  // The picture derives from the id, which exists only after creation, hence the second write.
  rival.picture = AvatarPath(static_cast<int>(rival.id));
  world.players.Save(rival);
  return rival.id;
}

}  // namespace

void StageFullList(World& world, int64_t player) {
  constexpr int kToTheEnd = 200;
  const int64_t talker = Rival(world, "Margot");
  const Game chatty = StagedGame(world, FRIEND_CODE, player, talker).Play(4).State();
  constexpr Wording kGreeting{"Hello again!",    "Re-bonjour\u00a0!", "Ciao di nuovo!",
                              "¡Hola de nuevo!", "Hallo noch mal!",   "Olá de novo!"};
  constexpr Wording kTaunt{
      "Good luck, you will need it.",       "Bonne chance, tu en auras besoin.",
      "Buona fortuna, ti servirà.",         "Buena suerte, la vas a necesitar.",
      "Viel Glück, das wirst du brauchen.", "Boa sorte, você vai precisar."};
  for (const Wording* line : {&kGreeting, &kTaunt}) {
    // The 0 is a placeholder: Add leaves the id out of its insert and the database assigns one.
    world.chat.Add({0, chatty.id, talker, In(world.tongue, *line), world.Now()});
  }
  StagedGame(world, FRIEND_CODE, player, Rival(world, "Anselm")).Play(3);
  StagedGame(world, PLAYER_CODE, Rival(world, "Priya"), player).Play(1);
  StagedGame(world, PLAYER_CODE, player, Rival(world, "Tomas")).Play(1);
  // The levels favour the player here and the rival in the next game; 200 is only a cap, as Play
  // stops once the game is over.
  StagedGame(world, PLAYER_CODE, player, Rival(world, "Edda")).Play(kToTheEnd, {kTopLevel, 1});
  StagedGame(world, PLAYER_CODE, player, Rival(world, "Lorenzo")).Play(kToTheEnd, {1, kTopLevel});
  StagedGame(world, REMOTE_AI, player, Computer(world).id).Play(2);
  StagedGame(world, PASS_AND_PLAY, player, player).Play(2);
  // Player 0 leaves the second seat free, and without Play only the first player has entered.
  StagedGame(world, BET_AND_WIN, player, 0);
}

void StageMatchPoint(World& world, int64_t player) {
  StagedGame game(world, REMOTE_AI, player, Computer(world).id);
  // Checked before each pair of turns, one per seat, so the same seat is to move each time. The
  // winning move is found but left unplayed.
  const auto can_win = [&] {
    const Position& position = game.State().position;
    const Move best =
        BestMove(WordList::For(game.State().locale.toStdString()), position).value_or(Move());
    return position.scores[0] + best.points >= kWinningScore;
  };
  while (!game.State().IsOver() && !can_win()) game.Play(2, {kTopLevel, 1});
}

}  // namespace tavlin::server
