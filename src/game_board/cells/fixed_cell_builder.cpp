/*
 * Colours one board cell by its place, its lit state and the current skin, and reads its kind from
 * the board layout. ApplyColor works from the stored isOver_, so a skin change repaints a lit cell
 * as lit.
 */
#include "game_board/cells/fixed_cell_builder.h"

#include "engine/scene/qml_type.h"
#include "game_board/cells/cell_container.h"
#include "game_board/skins/gameboard_skin_controller.h"

namespace tavlin {

TAVLIN_QML_TYPE(FixedCellBuilder)

void FixedCellBuilder::ApplyColor() {
  using enum TavlinColorKey;
  // Column 3 of row 4 is dark, as 3 ^ 4 = 7 is odd; column 4 of row 4 gives 0 and is light.
  const TavlinColorKey lit = IsDark() ? GAMEBOARD_CELL_DARK_OVER : GAMEBOARD_CELL_LIGHT_OVER;
  const TavlinColorKey plain = IsDark() ? GAMEBOARD_CELL_DARK : GAMEBOARD_CELL_LIGHT;
  // A skin without the lit colour leaves the cell in its plain one.
  const bool canLight = isOver_ && GameboardSkinController::HasKey(lit);
  SetColor(background_, GameboardSkinController::GetColor(canLight ? lit : plain));
}

void FixedCellBuilder::SetIsOver(bool over) {
  isOver_ = over;
  ApplyColor();
}

bool FixedCellBuilder::HasLetter() const { return GetComponent<CellContainer>()->hasLetter(); }

bool FixedCellBuilder::isVortex() const {
  return board_layout::BoxAt(w(), h()) == dto::BoxTypeDto::VORTEX;
}

bool FixedCellBuilder::isStar() const {
  return board_layout::BoxAt(w(), h()) == dto::BoxTypeDto::STAR;
}

void FixedCellBuilder::Awake() {
  GameboardSkinController::OnChangeSkin().Add(this, &FixedCellBuilder::ApplyColor);
  ApplyColor();
}

}  // namespace tavlin

#include "moc_fixed_cell_builder.cpp"
