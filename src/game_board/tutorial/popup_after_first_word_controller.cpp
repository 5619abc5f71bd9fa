/*
 * Plays an intro when enabled and an outro on Close, then destroys the object.
 */
#include "game_board/tutorial/popup_after_first_word_controller.h"

#include "engine/animation/animator.h"

namespace tavlin {

TAVLIN_QML_TYPE(PopupAfterFirstWordController)

void PopupAfterFirstWordController::OnEnable() { GetComponent<Animator>()->SetTrigger("intro"); }

void PopupAfterFirstWordController::Close() {
  constexpr double kOutroSeconds = 0.25;
  object()->setEnabled(false);
  GetComponent<Animator>()->SetTrigger("outro");
  // Destruction waits for the outro, but the quit action below runs at once.
  CallAfter(this, kOutroSeconds, [this] { Destroy(object()); });
  Invoke(onQuit_);
}

}  // namespace tavlin

#include "moc_popup_after_first_word_controller.cpp"
