/*
 * Gives access to a tile's sibling components by looking them up at each call, so no pointer to
 * them is stored that could go stale. Only the holding container is kept, as a weak reference that
 * CellContainer, a friend, can set.
 */
#include "game_board/letters/letter_object.h"

#include "engine/scene/qml_type.h"
#include "game_board/animations/letter_anim.h"
#include "game_board/drag/letter_drag_handler.h"
#include "game_board/letters/letter_builder.h"
#include "game_board/letters/letter_state.h"

namespace tavlin {

TAVLIN_QML_TYPE(LetterObject)

CellContainer* LetterObject::container() const { return container_; }
LetterState* LetterObject::letterState() const { return GetComponent<LetterState>(); }
LetterBuilder* LetterObject::letterBuilder() const { return GetComponent<LetterBuilder>(); }
LetterAnim* LetterObject::letterAnim() const { return GetComponent<LetterAnim>(); }

LetterDragHandler* LetterObject::letterDragHandler() const {
  return GetComponent<LetterDragHandler>();
}

}  // namespace tavlin

#include "moc_letter_object.cpp"
