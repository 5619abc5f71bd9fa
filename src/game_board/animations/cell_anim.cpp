/*
 * Gives the animator of one cell the trigger and the counter for its vortex spin, and hands the
 * tile over at most once per AddVortex.
 */
#include "game_board/animations/cell_anim.h"

#include "engine/animation/animator.h"
#include "engine/scene/qml_type.h"
#include "game_board/cells/cell_container.h"

namespace tavlin {

TAVLIN_QML_TYPE(CellAnim)

void CellAnim::AddVortex(bool isLeft, int dist, bool takesTile) {
  AddTrigger(isLeft ? "VortexLeft" : "VortexRight");
  counter_ = std::abs(dist);
  takesTile_ = takesTile;
}

void CellAnim::VortexLetter() {
  if (!std::exchange(takesTile_, false)) return;
  if (auto* cell = GetComponent<CellContainer>()) cell->VortexLetter();
}

void CellAnim::DecCounter() {
  // Stops at 0, so further beats change nothing.
  if (counter_ > 0) animator()->SetInteger("Counter", --counter_);
}

void CellAnim::Play() {
  animator()->SetInteger("Counter", counter_);
  AnimBehavior::Play();
}

}  // namespace tavlin

#include "moc_cell_anim.cpp"
