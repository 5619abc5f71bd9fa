/*
 * Carries a popup from opening to closing through its Animator. CloseByKey, which the back key
 * uses, asks SvcPopup to close it; Valid and Cancel record the choice and start the closing
 * animation, and the end of a state marked HIDDEN makes CanvasPopupBehaviour call PopupHidden,
 * which reports back to SvcPopup.
 */
#include "shell/popups/canvas_popup_controller.h"

#include "analytics/tavlin_events.h"
#include "engine/animation/animator.h"
#include "shell/blocking/svc_back_button.h"
#include "shell/popups/svc_popup.h"
#include "shell/sound/svc_sound.h"

namespace tavlin {

TAVLIN_QML_TYPE(CanvasPopupController)
TAVLIN_QML_TYPE(CanvasPopupBehaviour)

void CanvasPopupController::SetTitle(const QString& title) {
  title_->SetText(title);
  SetActive(title_, !title.isEmpty());
}

void CanvasPopupController::Valid() {
  TavlinEvents::ValidPopup(key());
  Leave("Valid");
}

void CanvasPopupController::Cancel() {
  TavlinEvents::ClosePopup(key());
  Leave("Cancel");
}

void CanvasPopupController::AddBackButtonListener() {
  // Every popup listens, but the key is meant for the one in front; those behind are paused.
  SvcBackButton::Instance().AddActionToLayer(
      this,
      [this] {
        if (SvcPopup::Instance().GetTopPopup() == this) OnBackPressed();
      },
      SvcBackButton::POPUP_LAYER);
}

void CanvasPopupController::RemoveBackButtonListener() {
  SvcBackButton::Instance().RemoveActionFromLayer(this, SvcBackButton::POPUP_LAYER);
}

// An override that leaves out this call sends no analytics event for the opening.
void CanvasPopupController::PopupShown() { TavlinEvents::ShowPopup(key()); }
void CanvasPopupController::PopupHidden() { SvcPopup::Instance().PopupClosed(this); }
void CanvasPopupController::OnBackPressed() { CloseByKey(false); }
void CanvasPopupController::SoundOnClick() { SvcSound::Instance().OnClick(); }

void CanvasPopupController::AddActionToButton(Action action, Button* button) {
  SetActive(button, action != nullptr);
  if (action) {
    button->OnClick.Add(this, std::move(action));
  } else {
    button->OnClick.Clear();
  }
}

void CanvasPopupController::CloseByKey(bool valid) {
  // Calling Leave directly would skip the analytics event that Valid and Cancel send.
  SvcPopup::Instance().ClosePopup(key(), valid);
}

void CanvasPopupController::SetPaused(bool paused) {
  object()->setEnabled(!paused);
  GetComponent<Animator>()->SetBool("Pause", paused);
}

void CanvasPopupController::Leave(const QString& trigger) {
  // Disabled before the animation is triggered, so that a second press while it plays cannot reach
  // a button.
  object()->setEnabled(false);
  GetComponent<Animator>()->SetTrigger(trigger);
}

void CanvasPopupBehaviour::OnStateExit(Animator& animator, const AnimatorStateInfo&) {
  auto* popup = animator.GetComponent<CanvasPopupController>();
  if (!popup) return;
  // The state has ended by now, so the popup counts as shown after that animation has run, not
  // when it begins.
  if (method_ == SHOWN) {
    popup->PopupShown();
  } else {
    popup->PopupHidden();
  }
}

}  // namespace tavlin

#include "moc_canvas_popup_controller.cpp"
