#pragma once

#include "game_board/animations/delta_animator.h"
#include "game_board/placement/word_manager.h"
#include "protocol/dto/game.h"
#include "support/foundation.h"
#include "support/ui.h"

namespace tavlin::test {

/// The play area alone, without a screen or a server, at seat 0 of a game to 30 points.
class PlayTable : public Ui {
 public:
  PlayTable();

  /// Draws a state. In the rows, from the top, capitals are seat 0's letters, small letters seat
  /// 1's and dots empty cells. The rack is in the hands of `player`.
  void Draw(const QStringList& rows, const QString& rack, int player = 0);
  /// Launches the queue. `Finish` also runs it to its end.
  void Launch();
  void Finish();
  bool finished() const { return finished_; }

  static QString Cell(int x, int y);
  static QString Slot(int index);
  /// The rack from the left, with "_" for an empty slot.
  QString Rack() const;
  /// A row of the board, as `Draw` takes it.
  QString Row(int y) const;
  /// Whether the tile of a cell or slot is seen to fill it.
  bool RestsIn(const QString& place) const;

  dto::GameDataWithReplayResponseDto& game() { return *game_; }
  BoardLettersBuilder& board() const { return *Part<BoardLettersBuilder>("boardLettersBuilder"); }
  RackLettersBuilder& rack() const { return *Part<RackLettersBuilder>("rackLettersBuilder"); }
  GameboardAnimManager& queue() const { return *Part<GameboardAnimManager>("animManager"); }
  DeltaAnimator& animator() const { return *Part<DeltaAnimator>("deltaAnimator"); }
  WordManager& word() const { return *word_; }

 private:
  template <typename T>
  T* Part(const char* alias) const {
    return area_->property(alias).value<T*>();
  }

  Foundation foundation_{*this};
  dto::Ref<dto::GameDataWithReplayResponseDto> game_;
  SceneObject* area_;
  std::shared_ptr<WordManager> word_;
  bool finished_ = false;
};

}  // namespace tavlin::test
