/*
 * Splits a tile's looks between two sibling components: the text lives in LetterFace, and colour
 * changes go to LetterAnim. The colour is also kept here, so that a change of owner can be told
 * from a repeat.
 */
#include "game_board/letters/letter_builder.h"

#include "engine/scene/qml_type.h"
#include "game_board/animations/letter_anim.h"
#include "game_board/letters/letter_face.h"
#include "shell/sequencer/anim_manager_behavior.h"

namespace tavlin {

TAVLIN_QML_TYPE(LetterBuilder)

void LetterBuilder::SetLetterParam(const QString& letter, EPlayerColor color) {
  SetLetterParam(letter);
  SetLetterParam(color);
}

void LetterBuilder::SetLetterParam(const QString& letter) {
  // The member is written directly, which emits no signal, so the repaint has to be asked for.
  GetComponent<LetterFace>()->letter = letter;
  object()->update();
}

void LetterBuilder::SetLetterParam(EPlayerColor color) {
  color_ = color;
  GetComponent<LetterAnim>()->InitColor(color);
}

QString LetterBuilder::letter() const { return GetComponent<LetterFace>()->letter; }

bool LetterBuilder::ChangeOwner(EPlayerColor color, bool isWithScore) {
  // The exchange stores the new colour and compares the old one, so a repeated call queues no
  // second animation.
  if (std::exchange(color_, color) == color) return false;
  auto* anim = GetComponent<LetterAnim>();
  isWithScore ? anim->StollenBy(color) : anim->ChangeOwner(color);
  return true;
}

void LetterBuilder::AddAnimToManager(AnimManagerBehavior* manager) {
  manager->AddAnim(GetComponent<LetterAnim>());
}

}  // namespace tavlin

#include "moc_letter_builder.cpp"
