/*
 * Hands a released tile to the place that takes it: a board cell, one slot of the rack, or the
 * rack as a whole. In each case the tile's state learns its new place first, and the builder then
 * positions the tile there. The result of Drop tells the drag code whether the tile was taken; a
 * false makes it put the tile back where it came from.
 */
#include "game_board/drag/drop_handlers.h"

#include "engine/core/log.h"
#include "engine/scene/qml_type.h"
#include "engine/scene/rect_transform.h"
#include "game_board/letters/board_letters_builder.h"
#include "game_board/letters/letter_state.h"
#include "game_board/rack/rack_letters_builder.h"
#include "shell/sound/svc_sound.h"

namespace tavlin {

namespace {

bool DropInSlot(RackLettersBuilder& rack, LetterState& letter, int slot) {
  letter.DropOnRack(slot);
  rack.PositionLetter(letter.GetComponent<LetterObject>(), slot, 0, true);
  return true;
}

}  // namespace

TAVLIN_QML_TYPE(CellDropHandler)
TAVLIN_QML_TYPE(RackCellDropHandler)
TAVLIN_QML_TYPE(RackDropHandler)

bool AbstractLetterDropHandler::IsInDropArea(QPointF worldPoint) const {
  return ContainsWorldPoint(object(), worldPoint);
}

void CellDropHandler::OnLetterEnter() {
  SetRowOver(true);
  SetColumnOver(true);
}

void CellDropHandler::OnLetterExit() {
  SetRowOver(false);
  SetColumnOver(false);
}

bool CellDropHandler::Drop(LetterState* letter) {
  const auto* cell = GetComponent<ICellBuilder>();
  SvcSound::Instance().OnDropLetterOnBoard();
  letter->DropOnBoard(cell->w(), cell->h());
  GetComponentInParent<BoardLettersBuilder>(object())->PositionLetter(
      letter->GetComponent<LetterObject>(), cell->w(), cell->h(), true);
  return true;
}

void CellDropHandler::SetRowOver(bool over) {
  auto* board = GetComponentInParent<ABoardBuilder>(object());
  const int row = GetComponent<ICellBuilder>()->h();
  // Without a board above the cell the loop ends at once. For a cell at w 3 and h 5 this reaches
  // every w of row 5, the cell itself included.
  for (int w = 0; board && w < board->width(); ++w) board->GetCell(w, row)->SetIsOver(over);
}

void CellDropHandler::SetColumnOver(bool over) {
  auto* board = GetComponentInParent<ABoardBuilder>(object());
  const int column = GetComponent<ICellBuilder>()->w();
  for (int h = 0; board && h < board->height(); ++h) board->GetCell(column, h)->SetIsOver(over);
}

void RackCellDropHandler::Init(int index, RackLettersBuilder* rackLettersBuilder) {
  index_ = index;
  rackLettersBuilder_ = rackLettersBuilder;
}

bool RackCellDropHandler::Drop(LetterState* letter) {
  // The rack can have been rearranged since it made room.
  if (rackLettersBuilder_->GetContainer(index_)->hasLetter()) {
    rackLettersBuilder_->MoveGapTo(index_);
  }
  return DropInSlot(*rackLettersBuilder_, *letter, index_);
}

bool RackDropHandler::Drop(LetterState* letter) {
  auto& rack = *GetComponent<RackLettersBuilder>();
  const int slot = rack.GetFreeIndex(true);
  Log::Info("Drop o rack @{0}", slot);
  if (slot >= 0) return DropInSlot(rack, *letter, slot);
  // A negative index means that no slot is free. The tile's drag state is called off, and the
  // refusal lets DropLetter return the tile to its origin.
  letter->CancelDrag();
  return false;
}

}  // namespace tavlin

#include "moc_drop_handlers.cpp"
