/*
 * Links a container and its tile in both directions, the container's letter_ and the tile's
 * container_. SetLetter and RemoveLetter change both sides together, and AddLetter also places the
 * tile inside the container's object. SpecialCellContainer overrides the two to switch its button
 * along with the link.
 */
#include "game_board/cells/cell_container.h"

#include "engine/scene/qml_type.h"
#include "game_board/animations/letter_anim.h"

namespace tavlin {

TAVLIN_QML_TYPE(CellContainer)
TAVLIN_QML_TYPE(SpecialCellContainer)

void CellContainer::AddLetter(LetterObject* letter) {
  if (!letter) return;
  SetLetter(letter);
  // Resets the scale left by an unfinished journey, which would otherwise keep the tile from
  // matching the cell's size.
  letter->letterAnim()->StopTravelling();
  SceneObject* tile = letter->object();
  SetParent(tile, object());
  tile->setPosition({});
  tile->setSize(object()->size());
}

void CellContainer::SetLetter(LetterObject* letter) {
  CellContainer* last = letter ? letter->container() : nullptr;
  // A virtual call, so a special cell that loses its tile this way gets its button back.
  if (last && last != this) last->RemoveLetter();
  // Named with its class to bypass the override, which would enable the button that
  // SpecialCellContainer::SetLetter has just disabled. It also unlinks a tile held until now.
  CellContainer::RemoveLetter();
  letter_ = letter;
  if (letter) letter->container_ = this;
}

void CellContainer::RemoveLetter() {
  if (letter_) letter_->container_ = {};
  letter_ = {};
}

void CellContainer::VortexLetter() {
  // Hidden first, since RemoveLetter clears the reference to the tile.
  if (letter_) SetActive(letter_->object(), false);
  RemoveLetter();
}

LetterBuilder* CellContainer::containedLetterBuilder() const {
  return letter_ ? letter_->letterBuilder() : nullptr;
}

LetterState* CellContainer::containedLetterState() const {
  return letter_ ? letter_->letterState() : nullptr;
}

LetterAnim* CellContainer::containedLetterAnim() const {
  return letter_ ? letter_->letterAnim() : nullptr;
}

void SpecialCellContainer::SetLetter(LetterObject* letter) {
  button_->SetInteractable(!letter);
  CellContainer::SetLetter(letter);
}

void SpecialCellContainer::RemoveLetter() {
  button_->SetInteractable(true);
  CellContainer::RemoveLetter();
}

}  // namespace tavlin

#include "moc_cell_container.cpp"
