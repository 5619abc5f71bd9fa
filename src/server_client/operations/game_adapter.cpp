/*
 * Rebuilds the reply to a game's creation as the reply to loading a game, so that the callers of
 * both handle one type. The flat fields of the created game are spread over the common
 * information, a previous state and a current state, with the players split between InfoOf and
 * ScoreOf.
 */
#include "server_client/operations/game_adapter.h"

namespace tavlin {
namespace {

dto::PlayerInfoDto InfoOf(const dto::PlayerAttributesDto& player) {
  return {.name = player.name,
          .color = player.color,
          .picture = player.picture,
          .publicId = player.publicId,
          .level = player.level};
}

dto::PlayerScoreDto ScoreOf(const dto::PlayerAttributesDto& player) {
  return {.score = player.score, .star = player.star};
}

}  // namespace

dto::GameDataWithReplayResponseDto Adapt(const dto::GameDataResponseDto& created) {
  const dto::PlayerAttributesDto& player1 = created.player1.OrEmpty();
  const dto::PlayerAttributesDto& player2 = created.player2.OrEmpty();
  // Price and gain are fields of the game itself and only the type comes from its bet, so a game
  // without a bet still carries its own price and gain.
  const dto::BetInfo bet{
      .price = created.betPrice, .gain = created.betGain, .type = created.bet.OrEmpty().type};
  const dto::GameInfo info{.id = created.id,
                           .boardConfig = created.configuration,
                           .totalPoints = created.totalPoints,
                           .type = created.type,
                           .locale = created.locale,
                           .bet = bet,
                           .player1 = InfoOf(player1),
                           .player2 = InfoOf(player2),
                           .playerIndex = created.playerIndex,
                           .owner = created.owner,
                           .roomId = created.roomId,
                           .creationUnixTimestamp = created.creationUnixTimestamp,
                           .amountSkipAvailable = created.amountSkipAvailable};
  // The other player is active here: 0 becomes 1, and 1 becomes 0. The sum is made in 64 bits so
  // that it cannot overflow before the remainder is taken. Both states hold the same scores, so
  // comparing them shows no points won.
  const dto::OldGameState old_state{
      .activePlayer = static_cast<int>((qint64{created.activePlayer} + 1) % 2),
      .rack = created.rack,
      .board = created.board,
      .player1 = ScoreOf(player1),
      .player2 = ScoreOf(player2)};
  // Here the active player is taken over unchanged. Rack and board are set in the previous state
  // only.
  const dto::NewGameState new_state{
      .playState = created.playState,
      .version = created.version,
      .boardMessage = created.boardMessage,
      .playMoveTimeLimitUtcUnixTimestamp = created.playMoveTimeLimitUtcUnixTimestamp,
      .activePlayer = created.activePlayer,
      .player1 = ScoreOf(player1),
      .player2 = ScoreOf(player2),
      .state = created.state};
  return {.info = info,
          .oldState = old_state,
          .newState = new_state,
          .postPlayAction = created.postPlayAction};
}

}  // namespace tavlin
