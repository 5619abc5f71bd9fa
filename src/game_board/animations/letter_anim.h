#pragma once

#include "foundation/colors/player_color.h"
#include "game_board/cells/cell_container.h"
#include "shell/sequencer/anim_behavior.h"

namespace tavlin {

/// The triggers by which an animator takes a player's colour.
namespace LetterColorAnimHelper {
/// "Pink", "Blue", "Yellow" or "Green"; empty for grey.
QString TriggerOf(EPlayerColor color);
/// The colour that a trigger stands for.
EPlayerColor ColorOf(const QString& trigger);
void InitColor(Animator& animator, EPlayerColor color);
}  // namespace LetterColorAnimHelper

/// A tile's animations. The code lays out a journey, and the tile's clips move it along by raising
/// `translationStep` from 0 to 1.
class LetterAnim : public AnimBehavior {
  Q_OBJECT
  Q_PROPERTY(double translationStep MEMBER translationStep_ WRITE SetTranslationStep)

 public:
  // These wait until the queue plays the tile.
  void ChangeOwner(EPlayerColor color);
  void StollenBy(EPlayerColor color);
  void LetterAddPoint() { AddTrigger("AddPoint"); }
  /// The tile is out of sight until then.
  void ValidateOnRack();
  void RackReseted() { AddTrigger("RackExit"); }
  void AddToBadWord() { AddTrigger("BadWord"); }
  /// The tile moves to `layer`, flies across it, and is in `dragTo` once the queue has retired it.
  void FakeDragAndDropToTarget(CellContainer* dragTo, SceneObject* layer);

  // These begin at once.
  void InitColor(EPlayerColor color);
  void SetLetterState(const QString& state) { Fire(state); }
  void ReturnToRack(CellContainer* rackCell);
  /// For a tile that has been put into another slot: it slides there from where it was seen.
  void Swap(QPointF fromWorld);

  void RetrunedToRack();
  /// Gives up the journey, for a tile that is picked up or put down.
  void StopTravelling();
  void SetTranslationStep(double step);
  void Play() override;
  void OnFinished() override;

 private:
  /// The tile's centre in its parent, and its scale, at both ends of a way.
  struct Journey {
    QPointF fromPosition;
    QPointF toPosition;
    double fromScale = 1;
    double toScale = 1;
  };

  void Fire(const QString& trigger);
  void Travel(const Journey& journey, const QString& trigger);

  std::optional<Journey> journey_;
  double translationStep_ = 0;
  /// The fake drag that waits for its turn in the queue.
  Journey flight_;
  WeakRef<CellContainer> draggingTo_;
};

}  // namespace tavlin
