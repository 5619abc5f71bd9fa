// Entering a game.

#include "local_server/games/match.h"

#include "local_server/rules/turns.h"
#include "local_server/world/players.h"

namespace tavlin::server {
namespace {

constexpr int kSkipsPerGame = 5;

}  // namespace

// `now_` starts as the present; CatchUp later moves it back to the time of each event it replays.
Match::Match(World& world, Game game, int64_t actor)
    : world_(world), game_(std::move(game)), actor_(actor), now_(world.Now()) {}

// The opening rack is rolled under the count of stored games plus one, so with 7 games stored the
// new one uses 8. Later racks are rolled under the game's own id, see RackDice.
Game Match::Offer(World& world, dto::GameTypeDto type, const QString& locale, const Bet& bet,
                  int64_t first_player, int64_t second_player) {
  Game game{.type = type,
            .locale = locale,
            .bet = bet,
            .seats = {Seat{.player = first_player, .skips_left = kSkipsPerGame},
                      Seat{.player = second_player, .skips_left = kSkipsPerGame}},
            .phase = Phase::kOffered,
            .version = 1,
            .message = dto::BoardMessageDto::INITIAL_PLAY};
  game.position = OpeningPosition(WordList::For(locale.toStdString()),
                                  world.Roll(Chance::kRack, world.games.Count("TRUE") + 1));
  return world.games.Add(game);
}

const WordList& Match::Words() const { return WordList::For(game_.locale.toStdString()); }

// An actor who has paid, or whose game is over, is not charged again: the call then comes down to
// Save, which marks a finished game as seen.
void Match::Enter() {
  if (!game_.IsOver() && !game_.seats[game_.SeatOf(actor_)].paid) {
    const Player player = world_.players.Update(actor_, [&](Player& payer) {
      Require(payer.coins >= game_.bet.price, code::kCannotAfford, "not enough coins");
      payer.coins -= game_.bet.price;
    });
    game_.seats[game_.SeatOf(actor_)].paid = true;

    // Kept in a constant because the phase changes below, while the choice whether to Begin still
    // depends on it.
    const bool is_first = game_.phase == Phase::kOffered;
    if (is_first) {
      // Whoever enters first gets seat 0. The whole seat moves, paid mark included, so the actor's
      // index may differ from here on and SeatOf is asked afresh below.
      if (game_.SeatOf(actor_) == 1) std::swap(game_.seats[0], game_.seats[1]);
      game_.phase = Phase::kInitialMove;
      game_.created_at = game_.played_at = now_;
      game_.machine_level = game_.is_tutorial ? 1 : LevelOf(player);
    }
    // Pass-and-play games and games against the computer have nobody to wait for, so they run from
    // the first entry.
    if (!is_first || game_.IsPassAndPlay() || game_.IsAgainstComputer()) Begin();

    const bool by_friend_code = game_.type == dto::GameTypeDto::FRIEND_CODE && !game_.previous_game;
    const int64_t other = game_.seats[1 - game_.SeatOf(actor_)].player;
    if (by_friend_code && !CheckFavourite(world_, actor_, world_.players.Get(other))) {
      AddFavourite(world_, actor_, other);
    }
  }
  Save();
}

// The seat is filled before Enter, which finds the actor's seat through SeatOf.
void Match::Join() {
  game_.seats[1].player = actor_;
  Enter();
}

// The version stays, since the other player may be about to send a move for it.
void Match::Begin() {
  // The phase must be set before StartTurn, which gives no deadline while a game still waits for
  // its opponent.
  game_.phase = Phase::kRunning;
  // Marks the seat without taking coins: a person in seat 1 has paid in Enter by now, the computer
  // and simulated players pay nothing.
  game_.seats[1].paid = true;
  StartTurn();
}

// Counts from `now_`, not from the clock: at 1000 with 60 seconds a turn the deadline is 1060. A
// deadline of 0 means the turn is untimed.
void Match::StartTurn() {
  game_.played_at = now_;
  const bool is_timed = game_.bet.turn_seconds > 0 && game_.phase != Phase::kWaitingForOpponent;
  game_.deadline = is_timed ? now_ + game_.bet.turn_seconds : 0;
}

// `due_at` is derived from the phase, the active seat, `played_at` and the deadline, so any change
// to these must end in a Save or the game falls due at the wrong time.
void Match::Save() {
  for (Seat& seat : game_.seats) {
    if (game_.IsOver() && seat.player == actor_) seat.saw_end = true;
  }
  game_.due_at = NextDueTime();
  world_.games.Save(game_);
}

void Match::Notify(int seat, PushType type, const PushExtras& extras) {
  if (game_.seats[seat].player != actor_) Push(world_, game_, seat, type, extras);
}

std::vector<Game> UnfinishedGames(World& world, int64_t player) {
  // Relies on the order of Phase: those up to kRunning count as unfinished.
  return world.games.Where("(player0 = ?1 OR player1 = ?1) AND phase <= ?2",
                           {player, Phase::kRunning});
}

// Seat 0 sees a game once it has paid, and a REMOTE_AI offer even before that unless it is a
// rematch. Seat 1 also sees one that awaits its acceptance. CallOff sets both `saw_end` marks,
// which takes a called-off game off both lists.
std::vector<Game> OpenGames(World& world, int64_t player) {
  return world.games.Where(
      "(player0 = ?1 AND paid0 AND NOT saw_end0) OR "
      "(player0 = ?1 AND type = ?3 AND phase = ?4 AND previous_game = 0) OR "
      "(player1 = ?1 AND (paid1 OR phase = ?2) AND NOT saw_end1) ORDER BY id",
      {player, Phase::kWaitingForAcceptance, dto::GameTypeDto::REMOTE_AI, Phase::kOffered});
}

}  // namespace tavlin::server
