// The objects that the replies about a game are made of.

#include "local_server/games/game_view.h"
#include "local_server/games/turn_view.h"
#include "local_server/rules/move.h"
#include "local_server/world/players.h"

namespace tavlin::server {
namespace {

// An offered game looks to the client just like one that waits for its first move. There is no
// default case, so a compiler that warns of unhandled values points at a phase added later.
dto::GameStateValueDto StateValue(Phase phase) {
  switch (phase) {
    case Phase::kOffered:
    case Phase::kInitialMove:
      return dto::WaitingForInitialMoveState{};
    case Phase::kWaitingForOpponent:
      return dto::WaitingForOpponentState{};
    case Phase::kWaitingForAcceptance:
      return dto::WaitingForAcceptanceState{};
    case Phase::kRunning:
      return dto::RunningState{};
    case Phase::kWon:
      return dto::WonState{};
    case Phase::kResigned:
      return dto::ResignedState{};
    case Phase::kTimedOut:
      return dto::AutoResignedState{};
    case Phase::kRejected:
      return dto::RejectedState{};
    case Phase::kCanceled:
      return dto::CanceledState{};
  }
  return nullptr;
}

/// A figure of the end screen, by seat.
struct Tally : std::array<int, 2> {
  // Turns figures kept by seat into winner first: a tally of 5 and 7 with seat 1 as winner becomes
  // 7 and 5.
  dto::GameStatsDto View(int winner) const { return {at(winner), at(1 - winner)}; }
};

}  // namespace

dto::PlayerInfoDto GameView::PlayerInfo(int seat) const {
  // The colour comes from the game's id and the seat, so it stays the same at each request. Game 1
  // has PINK and BLUE; game 4 starts at GREEN and wraps round to PINK.
  constexpr std::array kColours{"PINK", "BLUE", "ORANGE", "GREEN"};
  // Neighbours in the table are easy to tell apart.
  dto::PlayerInfoDto info{.name = "", .color = kColours[(game_.id - 1 + seat) % kColours.size()]};
  // Nobody sits here yet: the client gets a colour and an empty name, and no player is looked up.
  if (game_.seats[seat].player == 0) return info;

  const Player player = world_.players.Get(game_.seats[seat].player);
  constexpr Wording kSeat{"Player %1",  "Joueur %1",  "Giocatore %1",
                          "Jugador %1", "Spieler %1", "Jogador %1"};
  // On one device the seats are told apart by number, counted from 1, in the language of the
  // request.
  info.name =
      game_.IsPassAndPlay() ? In(world_.tongue, kSeat).arg(seat + 1) : ShownName(world_, player);
  // Whoever knows a private account's code may invite it, but sees its picture, which its profile
  // keeps back, only once it has entered the game.
  const bool hides = player.is_private && player.id != viewer_.id && !game_.seats[seat].paid;
  info.picture = info.pictureMedium = hides ? QString() : world_.Url(player.picture);
  info.publicId = player.public_id;
  // The computer's strength is chosen for each game, so its level is kept with the game and not
  // with its player.
  info.level = player.kind == Player::Kind::kComputer ? game_.machine_level : LevelOf(player);
  return info;
}

dto::GameInfo GameView::Info() const {
  // On one device the skips shown are those of the seat to move, as both seats play through the
  // same viewer. Otherwise they are the viewer's own, whoever is to move.
  const int skipper = game_.IsPassAndPlay() ? game_.position.active : seat_;
  return {.id = game_.id,
          .boardConfig = board_layout::Configuration(),
          .totalPoints = kWinningScore,
          .type = game_.type,
          .locale = game_.locale,
          .bet = dto::BetInfo{game_.bet.price, game_.bet.gain, game_.bet.type, game_.bet.id},
          .player1 = PlayerInfo(0),
          .player2 = PlayerInfo(1),
          .playerIndex = seat_,
          .owner = seat_ == 0,
          .previousGameId = game_.previous_game,
          .roomId = RoomId(game_),
          .creationUnixTimestamp = game_.created_at,
          .amountSkipAvailable = game_.seats[skipper].skips_left};
}

dto::GameStateDto GameView::Status() const {
  // The last value is the winner's seat once there is one, and until then the seat to move. A game
  // that is over without being decided still names the seat to move.
  return {StateValue(game_.phase), game_.IsOver(),
          game_.IsDecided() ? game_.winner : game_.position.active};
}

dto::NewGameState GameView::NewState() const {
  dto::NewGameState state = NewStateView(game_.position, game_.message);
  state.playState = dto::PlayingStateDto{};
  // Only the player whose word was refused is asked for a joker or a skip, and is told how many
  // jokers they have. The opponent sees ordinary play.
  if (game_.word_refused && IsViewersTurn()) {
    state.playState = dto::WaitingForJokerOrSkipStateDto{viewer_.jokers};
  }
  state.version = game_.version;
  state.playMoveTimeLimitUtcUnixTimestamp = game_.deadline;
  state.state = Status();
  state.lastPlayedTimestamp = game_.played_at;
  return state;
}

dto::List<dto::PostPlayAction> GameView::PostPlayActions() const {
  // The client shows help only to the first seat, which would be unfair on one device.
  const bool help = !game_.IsPassAndPlay();
  dto::List<dto::PostPlayAction> actions{dto::HintEnabledAction{help},
                                         dto::AutoPlayEnabledAction{help}};
  if (viewer_.free_hints > 0) actions.push_back(dto::FreeHintAction{dto::HintType::FREE});
  if (viewer_.free_autoplays > 0)
    actions.push_back(dto::FreeAutoPlayAction{dto::AutoPlayType::FREE});
  // Outside the tutorial the rules appear at the player's first wrong word only. The refused word
  // must already be recorded by then: a count of 1 shows them, 2 does not.
  if (game_.word_refused && IsViewersTurn() &&
      (game_.is_tutorial || world_.wrong_words.Count("player = ?", {viewer_.id}) == 1)) {
    actions.push_back(dto::DisplayDictionaryRulesAction{.isFreeJoker = game_.is_tutorial});
  }
  return actions;
}

// Builds the end screen from the stored turns, by scoring each of them again, and adds the record
// between the two players and the games on offer next.
dto::GameFinishedDto GameView::Finished() const {
  Tally longest{}, laid{}, taken{};
  // Turns that laid no tiles, such as a skip, have nothing to score.
  for (const Turn& turn : world_.turns.Where("game = ? AND tiles != ''", {game_.id})) {
    const int seat = turn.from_position.active;
    // A turn has to be scored on the position it was played from, since the same tiles can form
    // other words on a later board.
    const Move move = ScoreMove(turn.from_position, turn.tiles);
    laid[seat] += std::ssize(move.tiles);
    taken[seat] += std::ssize(move.taken);
    for (const auto& word : move.words) longest[seat] = std::max<int>(longest[seat], word.size());
  }

  const int64_t opponent = game_.seats[1 - seat_].player;
  // A block in either direction rules out both the friendship and the rematch.
  const bool blocked = EitherBlocks(world_, viewer_.id, opponent);
  // The opponent's account is looked up last, once the game is known to be decided and played on
  // two devices.
  dto::GameFinishedDto finished{
      .winner = game_.IsDecided() ? game_.winner : -1,
      .longestWordStats = longest.View(game_.winner),
      .playedLettersStats = laid.View(game_.winner),
      .stolenLettersStats = taken.View(game_.winner),
      .nbWonGamesAgainstHim = GamesWonAgainst(world_, viewer_.id, opponent),
      .nbLostGamesAgainstHim = GamesWonAgainst(world_, opponent, viewer_.id),
      .canBeFriends = game_.IsDecided() && !game_.IsPassAndPlay() && !blocked &&
                      world_.players.Get(opponent).kind != Player::Kind::kDeleted};

  // The client charges for the game it is offered, or resigns it, so it must not be one that the
  // player has entered in the meantime.
  const auto on_offer = [&](int64_t id) {
    // No game comes back when the id matches none, when that game is over, or when the viewer has
    // already paid for their seat in it.
    auto game = world_.games.First("id = ?", {id});
    if (game && (game->IsOver() || game->seats[game->SeatOf(viewer_.id)].paid)) game.reset();
    return game;
  };
  if (const auto rematch = on_offer(game_.rematch); rematch && !blocked) {
    finished.nextGameId = rematch->id;
    finished.nextBet = rematch->bet.price;
    finished.nextGain = rematch->bet.gain;
  }
  // Only the winner is offered the game that was unlocked. A block does not hold this one back,
  // unlike the rematch.
  if (const auto unlocked = on_offer(game_.unlocked_game); unlocked && game_.winner == seat_) {
    finished.unlockBet = dto::UnlockBetDto{unlocked->id, unlocked->bet.price, unlocked->bet.gain};
  }
  return finished;
}

}  // namespace tavlin::server
