#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "game_board/animations/gameboard_anim_manager.h"
#include "game_board/letters/board_letters_builder.h"
#include "game_board/rack/rack_letters_builder.h"
#include "protocol/dto/game_state.h"

namespace tavlin {

/// One seat's score and stars on both sides of a move.
struct ScoreChange {
  dto::PlayerScoreDto before;
  dto::PlayerScoreDto after;
};

/// Turns what a move changed into entries of the animation queue, phase by phase, for the game
/// screen and the replay alike. The caller launches the queue. `delta` may always be null.
class DeltaAnimator : public Component {
  Q_OBJECT
  Q_PROPERTY(tavlin::BoardLettersBuilder* board MEMBER board_)
  Q_PROPERTY(tavlin::RackLettersBuilder* rack MEMBER rack_)
  Q_PROPERTY(tavlin::GameboardAnimManager* queue MEMBER queue_)

 public:
  using Delta = dto::Ref<dto::DeltaGameState>;

  /// Sends a rack tile flying to a cell. False for a null tile and a cell that is off the board.
  bool FakeDragAndDrop(LetterState* tile, int x, int y);
  /// The letters laid and taken over, each with its point.
  void UpdateBoard(const Delta& delta, int mover);
  /// The stars, which fly to the player's panel or the opponent's, and the vortex. The vortex takes
  /// the tiles away only when the move also resets the board.
  void UpdateBoardEvents(const Delta& delta, bool isPlayer);
  void UpdateScore(const Delta& delta, const ScoreChange& player, const ScoreChange& opponent);
  /// Replaces the rack when the move reset it, and says whether it did.
  bool UpdateRackEvents(const Delta& delta, int activePlayer);

  /// Keeps `cells` sorted by row, then column.
  static void InsertInArray(QPoint cell, std::vector<QPoint>& cells);

 private:
  /// Where the point of each of `cells` rises, as a world point; none where no cell is free.
  std::vector<std::optional<QPointF>> PlacePoints(const dto::DeltaGameState& move,
                                                  const std::vector<QPoint>& cells);
  void PlayStars(const dto::DeltaGameState& delta, bool isPlayer);
  void PlayVortex(QPoint vortex, bool clearsBoard);

  BoardLettersBuilder* board_ = nullptr;
  RackLettersBuilder* rack_ = nullptr;
  GameboardAnimManager* queue_ = nullptr;
};

}  // namespace tavlin
