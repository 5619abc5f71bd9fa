/*
 * Turns the board message into a notice from the local player's side: whose turn it is and the
 * type of game pick the kind, the text key and the name to fill in. A separate check decides from
 * the state, the stake and the age of the game whether the offer to stop waiting is due.
 */
#include "game_board/game_data/board_notice.h"

#include "engine/core/log.h"

namespace tavlin {

BoardNotice BoardNotice::For(const GameData& game) {
  using enum dto::BoardMessageDto;
  using enum Kind;
  const dto::BoardMessageDto message = BoardMessage(game);
  const bool my_turn = IsYourTurn(game);
  const QString key = "Txt.Gameboard.Message." + ToString(message);

  switch (message) {
    case INITIAL_PLAY:
      return {my_turn ? kNothing : kCancelOffer};
    case NONE:
      return {my_turn ? kFollowUp : kCancelOffer};
    case NONE_1PASS:
      if (!my_turn) return {kCancelOffer};
      if (IsLocal(game)) return {kNothing};
      if (IsRemoteAi(game)) return {kText, key + ".RemoteAi"};
      return {kText, key, Opponent(game).name};
    case RACK_RESET_2PASS:
    case BOARD_RESETED_3PASS:
      if (my_turn || IsLocal(game)) return {kText, key};
      return {kFollowUp};
    case BOARD_RESETED_VORTEX:
      if (my_turn || IsLocal(game)) return {kVortexExplanation};
      return {kOwnVortexText, key + ".Me", Me(game).name};
    // The player named is the one who is not to move now.
    case TURN_TIMEOVER:
      if (my_turn) return {kText, key, Opponent(game).name};
      return {kText, key + ".Me", Me(game).name};
  }
  Log::Warning("unknown board message: {0}", message);
  return {kFollowUp};
}

bool IsCancelOfferDue(const GameData& game, qint64 unix_now, qint64 delay) {
  const dto::GameInfo& info = game.info.OrEmpty();
  const bool waiting = game.newState.OrEmpty()
                           .state.OrEmpty()
                           .value.Is<dto::WaitingForOpponentState, dto::WaitingForAcceptanceState,
                                     dto::WaitingForInitialMoveState>();
  // Age counts from the game's creation: created at 1000 with a delay of 300, it is due from 1300
  // on.
  return waiting && info.bet.OrEmpty().price >= 1 && unix_now - delay >= info.creationUnixTimestamp;
}

}  // namespace tavlin
