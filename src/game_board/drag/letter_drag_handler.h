#pragma once

#include "engine/core/weak.h"
#include "engine/input/pointer.h"
#include "engine/scene/component.h"
#include "game_board/cells/cell_container.h"
#include "game_board/drag/drop_handlers.h"

namespace tavlin {

class BoardLettersBuilder;

/// Lets the player carry a tile: it follows the pointer from the press on, aims at the place that
/// would take it, makes room in the rack, and is handed to that place on release. One tile at most
/// is dragged at a time.
class LetterDragHandler : public Component, public IDragHandler {
  Q_OBJECT

 public:
  /// Sends the dragged tiles to the rack.
  static void CancelDraggingLetters();
  static void KillAllDraggingLetters();
  static bool HasDraggingLetters();
  static void AddDraggingLetter(SceneObject* tile);
  static void RemoveDraggingLetter(SceneObject* tile);

  void SetBuilders(BoardLettersBuilder* board, RackLettersBuilder* rack, RackDropHandler* rackArea);
  void RefreshDraggable();

  void BeginLetterDrag(PointerEvent& event);
  /// `event` is null when the drag is called off.
  void DropLetter(const PointerEvent* event);
  void CancelDrag();

  void OnInitializePotentialDrag(PointerEvent& event) override { BeginLetterDrag(event); }
  void OnDrag(PointerEvent& event) override;
  void OnEndDrag(PointerEvent& event) override { DropLetter(&event); }

 protected:
  void OnDestroy() override;

 private:
  void ExtractFromCell(SceneObject* screen);
  void SetDraggedPosition(QPointF pointer);
  void MoveTo(QPointF pointer);
  void DraggingOnBoard(QPointF pointer);
  void DraggingOnRack(QPointF pointer);
  void ValidDropOnCurrentDropArea();
  void AimAt(AbstractLetterDropHandler* area);

  BoardLettersBuilder* boardLettersBuilder_ = nullptr;
  RackLettersBuilder* rackBuilder_ = nullptr;
  RackDropHandler* rackDropHandler_ = nullptr;
  /// Where the tile came from; null unless it is dragged.
  WeakRef<CellContainer> origin_;
  /// The area under the pointer.
  WeakRef<AbstractLetterDropHandler> currentDropArea_;
  /// The area that would take the tile, which stays while the pointer is over none that could.
  WeakRef<AbstractLetterDropHandler> currentValidDropArea_;
};

}  // namespace tavlin
