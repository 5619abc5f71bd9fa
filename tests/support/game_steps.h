#pragma once

// Steps of a journey on the game screen. Every tile is moved by a real drag.

#include "foundation/model/game_type.h"
#include "game_board/game_data/current_game.h"
#include "local_server/rules/move.h"
#include "support/app.h"

namespace tavlin::test {

/// Creates a game for the player who is signed in, and waits until its board stands still.
void StartGame(App& app, GameType type = GameType::REMOTE_AI, const QString& opponent = {},
               const QString& bet_id = {});
/// Opens a running game, by default the first that waits for the player, and waits likewise.
void OpenGame(App& app, std::optional<qint64> game_id = {});

/// Waits for the level "Gameboard", for its requests and for its animations.
void WaitForBoard(App& app);
/// Waits until the player may move or the game is over, closing messages and ads on the way.
void WaitForTurn(App& app);

SceneObject* RackSlot(int index);
/// Null when the rack has no such letter.
SceneObject* SlotWith(char letter);
SceneObject* Cell(int x, int y);

/// The open game by the server's last word on it, and as the tiles on the screen show it.
server::Position ServerPosition(const GameData& game = *CurrentGame());
server::Position ShownPosition();
/// The test fails unless the board and the two panels show that position, seat 0 on the left.
void ExpectBoardAndScores(App& app, const server::Position& position);
/// Every legal move of the player who is to move, the best first.
std::vector<server::Move> LegalMoves(const GameData& game = *CurrentGame());
/// Two letters of the rack, side by side, that make no word: across the centre of an empty board,
/// else where they touch the letters on it.
server::Tiles Gibberish();

/// Drags the letters from the rack to their cells.
void LayWord(App& app, const server::Tiles& tiles);
/// Lays a move with `lay`, sends it, and returns as its animations begin. The test fails unless the
/// server accepts it for the points that the preview announced.
void SendLaidMove(App& app, const std::function<void()>& lay, const std::string& what = {});
/// The same for a move that the player drags into place.
void SendMove(App& app, const server::Move& move);
/// The same, and waits for the animations.
void PlayMove(App& app, const server::Move& move);
void SkipTurn(App& app);
/// Waits for the turn and plays the best move, or skips when there is none.
void PlayBestMove(App& app);
/// Plays the best moves until the game is over. What follows it is left to the caller.
void PlayToEnd(App& app);

}  // namespace tavlin::test
