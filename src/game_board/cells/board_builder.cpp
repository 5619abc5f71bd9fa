/*
 * Builds the board's cells from two templates and finds them by column and row. Whichever of
 * Awake, GetRow and GetCell comes first triggers the build, and later calls reuse the stored rows
 * and cells.
 */
#include "game_board/cells/board_builder.h"

#include "engine/core/format.h"
#include "engine/scene/qml_type.h"
#include "engine/scene/templates.h"

namespace tavlin {

TAVLIN_QML_ABSTRACT_TYPE(ABoardBuilder)
TAVLIN_QML_TYPE(FixedBoardBuilder)

SceneObject* FixedBoardBuilder::GetRow(int h) {
  Build();
  return rows_.at(h);
}

ICellBuilder* FixedBoardBuilder::GetCell(int w, int h) {
  Build();
  // Cells are stored row by row, so on a board 9 wide column 2 of row 3 is 2 + 3 * 9 = 29. Build
  // has to append them in that order.
  return board_layout::Contains(w, h) ? cells_[w + h * width()] : nullptr;
}

void FixedBoardBuilder::Build() {
  // Stored rows mark the board as built, so a second call creates nothing.
  if (!rows_.empty()) return;
  const double side = object()->width() / width();
  for (int h = 0; h < height(); ++h) {
    SceneObject* row = rows_.emplace_back(CreateObject(Format("row_{0}", h), object()));
    row->setY(h * side);
    row->setSize({object()->width(), side});
    for (int w = 0; w < width(); ++w) {
      const bool plain = board_layout::BoxAt(w, h) == dto::BoxTypeDto::EMPTY;
      SceneObject* cell = Instantiate(
          plain ? cellPrefab_ : specialCellPrefab_, row,
          {{"objectName", Format("cell_{0}_{1}", w, h)}, {"place", QPoint(w, h)}, {"width", side}});
      cells_.push_back(tavlin::GetComponent<ICellBuilder>(cell));
    }
  }
}

}  // namespace tavlin

#include "moc_board_builder.cpp"
