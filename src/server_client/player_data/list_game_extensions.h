#pragma once

#include <QDateTime>

#include <compare>
#include <optional>

#include "protocol/dto/game_list.h"

namespace tavlin {

struct GameListSearchResult {
  dto::Ref<dto::ListGameItemDto> Item;
  /// Whether the game stood in `yourMoves` when it was found.
  bool YourMove = false;
};

/// Queries and edits of the list of games. A null list holds no game.
namespace ListGameExtensions {

using GameList = dto::Ref<dto::ListGameResponseDto>;

std::optional<GameListSearchResult> FindGame(const GameList& list, qint64 gameId);

/// These three return where the game was found, or nothing for a game that is not listed.
std::optional<GameListSearchResult> UpdateGame(const GameList& list, qint64 gameId,
                                               dto::Ref<dto::GameStateDto> state, int version,
                                               int yourScore, int theirScore, bool yourTurn);
std::optional<GameListSearchResult> OnAutoSkip(const GameList& list, qint64 gameId, bool yourTurn,
                                               qint64 deadlineUnixSeconds);
std::optional<GameListSearchResult> RemoveGame(const GameList& list, qint64 gameId);

/// Moves a game whose turn has changed to the front of the other list. A pass-and-play game stays.
void FixPlayerTurn(dto::ListGameResponseDto& list, const GameListSearchResult& game);

/// The most urgent game first, and those with an outcome last.
std::weak_ordering Compare(const dto::ListGameItemDto& a, const dto::ListGameItemDto& b);

bool HasWinner(const dto::ListGameItemDto& game);
/// Whether the game waits for its first move, for an opponent or for acceptance.
bool IsWaiting(const dto::Ref<dto::GameStateDto>& state);
bool IsAccepted(const dto::Ref<dto::GameStateDto>& state);
bool IsAccepted(const dto::ListGameItemDto& game);
bool IsFinished(const dto::ListGameItemDto& game);
/// Whether the time for the current move is running out.
bool ShowAlertPlayTime(const dto::ListGameItemDto& game);

/// A list gives the time left for each move; these turn it into a date on the device's clock.
void SaveTurnEndDate(const dto::ListGameItemDto& game);
/// The first day of the year 1 for a game that was not in the last list.
QDateTime GetTurnEndDate(const dto::ListGameItemDto& game);
void ClearTurnEndDates();

}  // namespace ListGameExtensions
}  // namespace tavlin
