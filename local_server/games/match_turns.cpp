// What a player does in a turn.

#include "local_server/games/match.h"
#include "local_server/rules/turns.h"

namespace tavlin::server {
namespace {

using dto::BoardMessageDto;

// Shares Objection::code with the Misplacement values, so none of those may have the same number.
constexpr int kUnknownWordCode = 8;

// `passes` includes the pass being made.
BoardMessageDto PassMessage(int passes) {
  if (passes == kPassesToResetBoard) return BoardMessageDto::BOARD_RESETED_3PASS;
  if (passes == kPassesToResetRack) return BoardMessageDto::RACK_RESET_2PASS;
  return BoardMessageDto::NONE_1PASS;
}

}  // namespace

// The order decides which refusal the client gets: a finished game is reported as such even to a
// request with an old version.
void Match::RequireTurn(int64_t version) const {
  Require(!game_.IsOver(), code::kWrongPlayState, "the game is over");
  Require(version == game_.version, code::kStaleVersion, "the game has moved on");
  const Seat& seat = game_.seats[game_.position.active];
  // The invited player's seat may be active before they have accepted; the paid mark holds them
  // back until they enter.
  Require(seat.player == actor_ && seat.paid, code::kNotYourTurn, "it is not the player's turn");
}

void Match::RequireFreeToPlay() const {
  Require(!game_.word_refused, code::kWrongPlayState, "a joker or a skip is due");
}

// Does not check whose turn it is; that is RequireTurn's part. Moves that no proper client sends
// are refused through Require, while breaches of the game's rules come back as an Objection and
// are stored under a new version.
std::optional<Match::Objection> Match::Play(const Tiles& tiles) {
  RequireFreeToPlay();
  Require(RackWithout(game_.position.rack, tiles).has_value(), code::kLetterNotInRack,
          "the rack lacks a letter");
  const auto misplacement = CheckPlacement(game_.position.board, tiles);
  // An empty `misplacement` differs from kOccupied, so a proper placement passes here as well.
  Require(misplacement != Misplacement::kOccupied, code::kMalformedMove, "a cell is taken");

  std::optional<Objection> objection;
  if (misplacement) {
    objection = Objection{static_cast<int>(*misplacement)};
  } else {
    const Move move = ScoreMove(game_.position, tiles);
    const auto unknown = std::ranges::find_if_not(
        move.words, [&](const std::string& word) { return Words().Contains(word); });
    if (unknown == move.words.end()) {
      // Must come before Lay, which replaces the position and thus the active seat.
      ActiveSeat().time_outs_in_a_row = 0;
      Lay(move);
    } else {
      objection = Objection{kUnknownWordCode, *unknown};
      // Blocks further Play calls until UseJoker clears it or a recorded turn does.
      game_.word_refused = true;
    }
  }
  if (objection) {
    // The client drops a reply whose version is not new, and offers no joker after other messages.
    ++game_.version;
    game_.message = BoardMessageDto::NONE;
  }
  Save();
  return objection;
}

// Open even while a word stands refused, since a skip is one way out of that. The counters change
// before Pass, while the seat is still active.
void Match::Skip() {
  Require(ActiveSeat().skips_left > 0, code::kWrongPlayState, "no skip is left");
  --ActiveSeat().skips_left;
  ActiveSeat().time_outs_in_a_row = 0;
  Pass(false);
  Save();
}

// Clears the refusal and nothing else: the turn, the rack, the deadline and the version stay, and
// the same player tries again. In the tutorial it costs no joker.
void Match::UseJoker() {
  Require(game_.word_refused, code::kWrongPlayState, "no word was refused");
  if (!game_.is_tutorial) {
    world_.players.Update(actor_, [](Player& player) {
      Require(player.jokers > 0, code::kNoMoreJokers, "no joker is left");
      --player.jokers;
    });
  }
  game_.word_refused = false;
  Save();
}

// Keyed by the turns stored so far plus one, so with 3 turns stored it rolls under 4. It has to be
// called before Record adds the turn.
Dice Match::RackDice() const {
  return world_.Roll(Chance::kRack, game_.id, 1 + world_.turns.Count("game = ?", {game_.id}));
}

// The seat is kept because Record replaces the position, and Decide comes last so that it rates
// the final scores. A vortex that wins the game is not announced as a cleared board.
void Match::Lay(const Move& move) {
  const int seat = game_.position.active;
  const Position next = AfterMove(game_.position, move, Words(), RackDice());
  const bool cleared = move.vortex && !next.IsWon();
  Record(move.tiles, next, cleared ? BoardMessageDto::BOARD_RESETED_VORTEX : BoardMessageDto::NONE);
  if (next.IsWon()) Decide(Phase::kWon, seat);
}

void Match::Pass(bool timed_out) {
  // Empty tiles are what marks a turn as a pass, and DeltaView relies on it.
  Record({}, AfterPass(game_.position, Words(), RackDice()),
         timed_out ? BoardMessageDto::TURN_TIMEOVER : PassMessage(game_.position.passes + 1));
}

void Match::Record(const Tiles& tiles, const Position& next, BoardMessageDto message) {
  // The turn keeps the position from before and after, so it is stored before `game_.position` is
  // overwritten.
  world_.turns.Add({0, game_.id, game_.position, tiles, next, message});
  game_.position = next;
  game_.message = message;
  game_.word_refused = game_.hint_bought = game_.autoplay_bought = false;
  ++game_.version;
  // After the opening move the game waits for the named opponent, or for anyone if seat 1 holds
  // player 0. This precedes StartTurn, which sets no deadline in the second case.
  if (game_.phase == Phase::kInitialMove) {
    game_.phase = game_.seats[1].player ? Phase::kWaitingForAcceptance : Phase::kWaitingForOpponent;
  }
  StartTurn();

  // The invitation stands in for the usual push. Time-outs and wins are left out because TimeOut
  // and Decide send their own.
  if (game_.phase == Phase::kWaitingForAcceptance) {
    Notify(next.active, PushType::kInvite, {{"gb", game_.bet.price}});
  } else if (message != BoardMessageDto::TURN_TIMEOVER && !next.IsWon()) {
    Notify(next.active, PushType::kPlay);
  }
}

}  // namespace tavlin::server
