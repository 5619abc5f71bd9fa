#pragma once

#include "local_server/rules/move.h"
#include "local_server/words/word_list.h"
#include "local_server/world/push.h"

namespace tavlin::server {

/// The life of one game, from the first stake to the pay-out. Each public operation stores what
/// it changed and tells the players who did not cause it.
class Match {
 public:
  /// `actor` is the player whose request this is; 0 when it is the clock that moves the game.
  Match(World& world, Game game, int64_t actor = 0);

  /// Deals and stores a game that nobody has entered yet. The second player may be 0.
  static Game Offer(World& world, dto::GameTypeDto type, const QString& locale, const Bet& bet,
                    int64_t first_player, int64_t second_player);

  const Game& State() const { return game_; }
  const WordList& Words() const;

  /// The actor pays their stake, unless they have already. The first to enter a game starts it;
  /// the second thereby accepts it.
  void Enter();

  /// The actor takes the free seat and enters.
  void Join();

  /// Refuses unless it is the actor's turn in this version of the game.
  void RequireTurn(int64_t version) const;

  /// Refuses while a wrong word waits for its joker or its skip.
  void RequireFreeToPlay() const;

  /// Why a move was not taken: the protocol's refusal code, and the word if it is unknown.
  struct Objection {
    int code = 0;
    std::string word;
  };

  std::optional<Objection> Play(const Tiles& tiles);
  void Skip();
  void UseJoker();

  /// Takes the active seat's turn as a player of that level would.
  void PlayAtLevel(int level);

  /// Declines or withdraws a game that has not begun, and gives up one that has.
  void Resign();

  /// Does all that has fallen due: time-outs and the moves of the server's own players.
  void CatchUp();

 private:
  /// An actor who is shown a finished game is not shown it again.
  void Save();

  Seat& ActiveSeat() { return game_.seats[game_.position.active]; }
  Dice RackDice() const;
  void Begin();
  void Lay(const Move& move);
  void Pass(bool timed_out);
  void Record(const Tiles& tiles, const Position& next, dto::BoardMessageDto message);
  void StartTurn();
  void Notify(int seat, PushType type, const PushExtras& extras = {});

  bool IsMachinesTurn() const;
  int64_t NextDueTime() const;
  void SeatSimulatedPlayer();
  void PlayForMachine();
  void TimeOut();

  void Decide(Phase phase, int winner);
  void CallOff(Phase phase);
  void Rate(int seat);
  void OfferUnlockedBet(const Player& winner);

  World& world_;
  Game game_;
  int64_t actor_;
  /// The time of the event at hand, which lies in the past while catching up.
  int64_t now_;
};

/// Of the games that have fallen due, those caught up at one request, which every player waits
/// for: a program may make thousands fall due in the same second. The rest go on at the next
/// requests, and a poll hears of news until none is left.
inline constexpr int kMostCaughtUp = 16;

/// The games that have fallen due, the earliest first: at most kMostCaughtUp of the player's own
/// (0 for nobody), then as many of others'.
std::vector<Game> DueGames(World& world, int64_t player);

/// When, in milliseconds, the next game falls due if nothing else happens first; 0 when none
/// will.
int64_t FirstDueTime(World& world);

/// Also those that are only on offer.
std::vector<Game> UnfinishedGames(World& world, int64_t player);

/// The games that the player's list shows: those going on, and those whose end is still news.
std::vector<Game> OpenGames(World& world, int64_t player);

}  // namespace tavlin::server
