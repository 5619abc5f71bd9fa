#pragma once

// Questions about a game, so that whose turn it is or whether a hint is free have one answer
// everywhere. A record that the server left out reads as an empty one.

#include "protocol/dto/game.h"

namespace tavlin {

using GameData = dto::GameDataWithReplayResponseDto;

bool IsYourTurn(const GameData& game);
/// The player in seat 0, or else the one in seat 1.
const dto::PlayerInfoDto& PlayerAt(const GameData& game, int seat);
const dto::PlayerInfoDto& Me(const GameData& game);
const dto::PlayerInfoDto& Opponent(const GameData& game);
const dto::PlayerInfoDto& GetActivePlayer(const GameData& game);
/// The seat that made the last move.
int OldActivePlayer(const GameData& game);
/// The seat of the player at the device: the local one, or in pass-and-play the one to move.
int HoldersSeat(const GameData& game);
bool HasOpponent(const GameData& game);

/// Pass-and-play.
bool IsLocal(const GameData& game);
bool IsRemoteAi(const GameData& game);
bool IsFlashBet(const GameData& game);

dto::BoardMessageDto BoardMessage(const GameData& game);
bool IsFinished(const GameData& game);
dto::PlayStateDto PlayState(const GameData& game);

bool NeedDisplayDictionary(const GameData& game);
bool HasFreeJoker(const GameData& game);
bool IsHintEnabled(const GameData& game);
bool HasFreeHint(const GameData& game);
bool IsAutoplayEnabled(const GameData& game);
bool HasFreeAutoPlay(const GameData& game);

bool NeedDisplayDictionaryRules(const dto::List<dto::PostPlayAction>& actions);
bool HasFreeJoker(const dto::List<dto::PostPlayAction>& actions);
/// Whether or not hints are enabled.
bool HasFreeHint(const dto::List<dto::PostPlayAction>& actions);
/// Whether or not automatic play is enabled.
bool HasFreeAutoplay(const dto::List<dto::PostPlayAction>& actions);

/// A hint is held for this very state, and it is the local player's turn.
bool HasGameHint(const GameData& game);
/// An automatic play is held for this game, and it is the local player's turn.
bool HasGameAutoplay(const GameData& game);
bool HasSolutions(const dto::GameHintResponseDto& hint);

/// Null unless the last move ended the game.
dto::Ref<dto::GameFinishedDto> GetFinishedDto(const GameData& game);
dto::Ref<dto::UnlockBetDto> GetUnlockBet(const GameData& game);

/// A shallow copy: it keeps the states that `game` has now, and shares them with it.
GameData Clone(const GameData& game);

}  // namespace tavlin
