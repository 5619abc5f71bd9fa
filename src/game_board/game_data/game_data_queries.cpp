/*
 * Answers questions about a game by reading its records afresh on each call. Questions of turn and
 * player come down to two numbers, the local player's seat and the active seat. Rights such as
 * hints, automatic play and a free joker are found by searching the list of post-play actions.
 */
#include "game_board/game_data/game_data_queries.h"

#include <algorithm>

namespace tavlin {
namespace {

using Actions = dto::List<dto::PostPlayAction>;

// Entries of another action type convert to null and are passed over. One matching entry is
// enough, and an empty list gives false.
template <class Action, class Field>
bool AnyActionHas(const Actions& actions, Field Action::*field, Field value) {
  return std::ranges::any_of(actions, [&](const dto::PostPlayAction& entry) {
    const auto action = entry.As<Action>();
    return action && (*action).*field == value;
  });
}

int LocalSeat(const GameData& game) { return game.info.OrEmpty().playerIndex; }

int ActiveSeat(const GameData& game) { return game.newState.OrEmpty().activePlayer; }

}  // namespace

bool IsYourTurn(const GameData& game) { return LocalSeat(game) == ActiveSeat(game); }

// The result is a reference, not a copy, so it must not be kept longer than the game's records.
const dto::PlayerInfoDto& PlayerAt(const GameData& game, int seat) {
  const dto::GameInfo& info = game.info.OrEmpty();
  return (seat == 0 ? info.player1 : info.player2).OrEmpty();
}

const dto::PlayerInfoDto& Me(const GameData& game) { return PlayerAt(game, LocalSeat(game)); }

const dto::PlayerInfoDto& Opponent(const GameData& game) {
  return PlayerAt(game, LocalSeat(game) == 0 ? 1 : 0);
}

const dto::PlayerInfoDto& GetActivePlayer(const GameData& game) {
  return PlayerAt(game, ActiveSeat(game));
}

int OldActivePlayer(const GameData& game) {
  // A negative seat in the old state falls back to the seat to move now: old -1 and active 1 give
  // 1.
  const int seat = game.oldState.OrEmpty().activePlayer;
  return seat < 0 ? ActiveSeat(game) : seat;
}

int HoldersSeat(const GameData& game) {
  const int active = ActiveSeat(game);
  // The whole condition before the question mark picks the seat. In pass-and-play with an active
  // seat of -1, the local seat is still returned.
  return IsLocal(game) && (active == 0 || active == 1) ? active : LocalSeat(game);
}

bool HasOpponent(const GameData& game) { return !Opponent(game).name.isEmpty(); }

bool IsLocal(const GameData& game) {
  return game.info.OrEmpty().type == dto::GameTypeDto::PASS_AND_PLAY;
}

bool IsRemoteAi(const GameData& game) {
  return game.info.OrEmpty().type == dto::GameTypeDto::REMOTE_AI;
}

bool IsFlashBet(const GameData& game) {
  return game.info.OrEmpty().bet.OrEmpty().type == dto::BetTypeDto::FLASH_BET;
}

dto::BoardMessageDto BoardMessage(const GameData& game) {
  return game.newState.OrEmpty().boardMessage;
}

bool IsFinished(const GameData& game) { return game.newState.OrEmpty().state.OrEmpty().isFinished; }

dto::PlayStateDto PlayState(const GameData& game) { return game.newState.OrEmpty().playState; }

bool NeedDisplayDictionary(const GameData& game) {
  return NeedDisplayDictionaryRules(game.postPlayAction);
}

bool HasFreeJoker(const GameData& game) { return HasFreeJoker(game.postPlayAction); }

bool IsHintEnabled(const GameData& game) {
  return AnyActionHas(game.postPlayAction, &dto::HintEnabledAction::enabled, true);
}

// A free hint in the list is not enough; the action that enables hints must be there too.
bool HasFreeHint(const GameData& game) {
  return IsHintEnabled(game) && HasFreeHint(game.postPlayAction);
}

bool IsAutoplayEnabled(const GameData& game) {
  return AnyActionHas(game.postPlayAction, &dto::AutoPlayEnabledAction::enabled, true);
}

bool HasFreeAutoPlay(const GameData& game) {
  return IsAutoplayEnabled(game) && HasFreeAutoplay(game.postPlayAction);
}

// The presence of the action is enough here, whereas HasFreeJoker also reads a flag inside that
// same action.
bool NeedDisplayDictionaryRules(const Actions& actions) {
  return actions.Find<dto::DisplayDictionaryRulesAction>() != nullptr;
}

bool HasFreeJoker(const Actions& actions) {
  return AnyActionHas(actions, &dto::DisplayDictionaryRulesAction::isFreeJoker, true);
}

// Looks only for a hint of the free type. Whether hints are enabled is checked by the overload
// that takes the game.
bool HasFreeHint(const Actions& actions) {
  return AnyActionHas(actions, &dto::FreeHintAction::hintType, dto::HintType::FREE);
}

// Likewise tells only whether the play is free, not whether automatic play is enabled.
bool HasFreeAutoplay(const Actions& actions) {
  return AnyActionHas(actions, &dto::FreeAutoPlayAction::autoPlayType, dto::AutoPlayType::FREE);
}

bool HasGameHint(const GameData& game) {
  return IsYourTurn(game) && game.gameHint &&
         game.gameHint->gameVersion == game.newState.OrEmpty().version;
}

bool HasGameAutoplay(const GameData& game) {
  // Matched by game id alone, so unlike a hint it still counts after the state's version has moved
  // on.
  return IsYourTurn(game) && game.gameAutoPlay &&
         game.gameAutoPlay->gameId == game.info.OrEmpty().id;
}

bool HasSolutions(const dto::GameHintResponseDto& hint) { return !hint.hints.empty(); }

dto::Ref<dto::GameFinishedDto> GetFinishedDto(const GameData& game) {
  return game.delta.OrEmpty().events.Find<dto::GameFinishedDto>();
}

dto::Ref<dto::UnlockBetDto> GetUnlockBet(const GameData& game) {
  return GetFinishedDto(game).OrEmpty().unlockBet;
}

GameData Clone(const GameData& game) { return game; }

}  // namespace tavlin
