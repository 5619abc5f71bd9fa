/*
 * Runs the retry action, or leaves the closing to the base class's back-key handling.
 */
#include "shell/popups/generic/popup_retry_controller.h"

namespace tavlin {

TAVLIN_QML_TYPE(PopupRetryController)

void PopupRetryController::Retry() {
  if (!retryAction_) return CanvasPopupController::OnBackPressed();
  Invoke(retryAction_);
}

}  // namespace tavlin

#include "moc_popup_retry_controller.cpp"
