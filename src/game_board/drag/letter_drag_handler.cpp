/*
 * Carries a tile from the press to the release. BeginLetterDrag takes it out of its container and
 * registers it in a shared list, each move places it and looks for the area under the pointer, and
 * DropLetter offers it to the last area that could take it, or else to the rack. A set origin_
 * marks a running drag, so moves and releases without one leave the tile alone. SetBuilders has to
 * come before the first drag, since its pointers are used without a check.
 */
#include "game_board/drag/letter_drag_handler.h"

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/scene/qml_type.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/stage.h"
#include "game_board/animations/letter_anim.h"
#include "game_board/letters/board_letters_builder.h"
#include "game_board/letters/letter_state.h"
#include "game_board/rack/rack_letters_builder.h"
#include "shell/app_root/tavlin_app_root.h"

namespace tavlin {

namespace {

constexpr QSizeF kDraggingSize(150, 150);
/// The tile floats above the finger, which would otherwise hide it.
constexpr QPointF kDraggingOffset(0, 40);

struct DraggingLetters : std::vector<WeakRef<SceneObject>> {};

// Entries of tiles destroyed meanwhile are dropped on each access, so that a dead tile cannot keep
// HasDraggingLetters true and block the next drag.
DraggingLetters& Dragged() {
  auto& tiles = Global<DraggingLetters>();
  std::erase_if(tiles, [](const SceneObject* tile) { return !tile; });
  return tiles;
}

SceneObject* CurrentScreen() {
  SceneObject* view = TavlinAppRoot::Root() ? TavlinAppRoot::Root()->CurrentView() : nullptr;
  return view ? view : Stage::Instance().scene();
}

}  // namespace

TAVLIN_QML_TYPE(LetterDragHandler)

void LetterDragHandler::CancelDraggingLetters() {
  // Walks a copy, because CancelDrag ends in RemoveDraggingLetter, which erases from the shared
  // list during the loop.
  for (SceneObject* tile : DraggingLetters(Dragged())) {
    tavlin::GetComponent<LetterDragHandler>(tile)->CancelDrag();
  }
}

void LetterDragHandler::KillAllDraggingLetters() {
  for (SceneObject* tile : std::exchange(Dragged(), {})) Destroy(tile);
}

bool LetterDragHandler::HasDraggingLetters() { return !Dragged().empty(); }

void LetterDragHandler::AddDraggingLetter(SceneObject* tile) {
  if (std::count(Dragged().begin(), Dragged().end(), tile) > 0) {
    return Log::Warning("cannot reregister dragging letter");
  }
  Dragged().emplace_back(tile);
}

void LetterDragHandler::RemoveDraggingLetter(SceneObject* tile) {
  if (std::erase(Dragged(), tile) == 0) Log::Warning("dragging letter not registered");
}

void LetterDragHandler::SetBuilders(BoardLettersBuilder* board, RackLettersBuilder* rack,
                                    RackDropHandler* rackArea) {
  boardLettersBuilder_ = board;
  rackBuilder_ = rack;
  rackDropHandler_ = rackArea;
}

void LetterDragHandler::RefreshDraggable() {
  const bool draggable = GetComponent<LetterState>()->IsDraggable();
  SetBlocksRaycasts(object(), draggable);
  SetEnabled(draggable);
}

void LetterDragHandler::BeginLetterDrag(PointerEvent& event) {
  if (HasDraggingLetters()) return;
  auto* state = GetComponent<LetterState>();
  event.useDragThreshold = false;
  // The container is required because ExtractFromCell uses it without a check.
  event.dragging = state->IsDraggable() && GetComponent<LetterObject>()->container();
  if (!event.dragging) {
    Log::Warning("Try to drag undraggable letter");
    event.pointerDrag = {};
    return;
  }

  ExtractFromCell(CurrentScreen());
  if (state->isOnBoard()) {
    // The tile's own cell is the first aim, so a release before another place was aimed at puts it
    // back there.
    AimAt(origin_->GetComponent<AbstractLetterDropHandler>());
    emit boardLettersBuilder_->letterDrag();
  } else {
    emit rackBuilder_->letterDrag();
  }
  SetBlocksRaycasts(object(), false);
  SetDraggedPosition(event.position);
  state->Drag();
}

void LetterDragHandler::OnDrag(PointerEvent& event) {
  if (origin_) SetDraggedPosition(event.position);
}

void LetterDragHandler::DropLetter(const PointerEvent* event) {
  if (event && origin_) SetDraggedPosition(event->position);
  if (currentValidDropArea_) currentValidDropArea_->OnLetterExit();
  if (origin_) {
    SetBlocksRaycasts(object(), true);
    auto* letter = GetComponent<LetterObject>();
    // The word may have been taken back meanwhile, and this tile with it.
    if (letter->letterState()->isDragging()) {
      AbstractLetterDropHandler* area = currentValidDropArea_;
      if (!(area ? area : rackDropHandler_)->Drop(letter->letterState())) {
        origin_->AddLetter(letter);
      }
      rackBuilder_->Flattern();
    }
    origin_ = {};
    RemoveDraggingLetter(object());
  }
  currentDropArea_ = currentValidDropArea_ = {};
}

void LetterDragHandler::CancelDrag() {
  // With a null event the pointer is not looked at again, so the aim stays on the whole rack and
  // the tile goes to its first free slot.
  AimAt(rackDropHandler_);
  DropLetter(nullptr);
}

void LetterDragHandler::OnDestroy() {
  // A tile destroyed in mid-drag has no DropLetter to come, and the aimed cell would keep its row
  // and column lit.
  if (currentValidDropArea_) currentValidDropArea_->OnLetterExit();
}

void LetterDragHandler::ExtractFromCell(SceneObject* screen) {
  origin_ = GetComponent<LetterObject>()->container();
  origin_->RemoveLetter();
  AddDraggingLetter(object());
  GetComponent<LetterAnim>()->StopTravelling();
  object()->setSize(kDraggingSize);
  SetParent(object(), screen);
}

void LetterDragHandler::SetDraggedPosition(QPointF pointer) {
  if (GetComponent<LetterObject>()->container()) return;
  MoveTo(pointer);
  // Still in the same area: this spares the search and does not move the rack's gap again.
  if (currentDropArea_ && currentDropArea_->IsInDropArea(pointer)) return;
  currentDropArea_ = {};
  if (rackDropHandler_->IsInDropArea(pointer)) {
    DraggingOnRack(pointer);
  } else if (ContainsWorldPoint(boardLettersBuilder_->object(), pointer)) {
    DraggingOnBoard(pointer);
  }
}

void LetterDragHandler::MoveTo(QPointF pointer) {
  // Only the tile is shifted; the areas are tested with the bare pointer. A pointer at (200, 100)
  // puts the tile at (200, 140).
  RectTransform::Of(object()).SetPosition(pointer + kDraggingOffset);
}

void LetterDragHandler::DraggingOnBoard(QPointF pointer) {
  ABoardBuilder& board = *boardLettersBuilder_->GetBoardBuilder();
  for (int h = 0; h < board.height(); ++h) {
    if (!ContainsWorldPoint(board.GetRow(h), pointer)) continue;
    for (int w = 0; w < board.width(); ++w) {
      const ICellBuilder& cell = *board.GetCell(w, h);
      auto* area = tavlin::GetComponent<AbstractLetterDropHandler>(cell.gameObject());
      if (!area->IsInDropArea(pointer)) continue;
      currentDropArea_ = area;
      // An occupied cell becomes the current area but not the valid one. Moving from a free cell
      // (4, 7) to a taken (5, 7) and releasing there drops the tile on (4, 7).
      if (!cell.HasLetter()) ValidDropOnCurrentDropArea();
      return;
    }
  }
}

void LetterDragHandler::DraggingOnRack(QPointF pointer) {
  for (int index = 0; index < rackBuilder_->GetNbCell(); ++index) {
    CellContainer* slot = rackBuilder_->GetContainer(index);
    auto* area = slot->GetComponent<AbstractLetterDropHandler>();
    if (!area->IsInDropArea(pointer)) continue;
    // For a tile from the rack, the slot under the pointer becomes the place to return to, since
    // the gap moves there with it.
    if (rackBuilder_->GetLettersContainers().contains(origin_.get())) origin_ = slot;
    if (slot->hasLetter()) rackBuilder_->MoveGapTo(index);
    return AimAt(area);
  }
  AimAt(rackDropHandler_);
  // The rack's area spans its slots, which the next move must test again.
  currentDropArea_ = {};
}

void LetterDragHandler::ValidDropOnCurrentDropArea() {
  // The exit has to precede the enter. Cells (3, 5) and (4, 5) share row 5, and the reverse order
  // would leave that row dark.
  if (currentValidDropArea_) currentValidDropArea_->OnLetterExit();
  currentValidDropArea_ = currentDropArea_;
  currentValidDropArea_->OnLetterEnter();
}

void LetterDragHandler::AimAt(AbstractLetterDropHandler* area) {
  currentDropArea_ = area;
  ValidDropOnCurrentDropArea();
}

}  // namespace tavlin

#include "moc_letter_drag_handler.cpp"
