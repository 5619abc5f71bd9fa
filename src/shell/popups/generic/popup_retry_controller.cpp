#include "shell/popups/generic/popup_retry_controller.h"

namespace tavlin {

TAVLIN_QML_TYPE(PopupRetryController)

void PopupRetryController::SetOnRetry(Action action) {
  retryAction_ = action;
  AddActionToButton(std::move(action), retry_);
}

void PopupRetryController::OnBackPressed() {
  if (!retryAction_) return CanvasPopupController::OnBackPressed();
  Invoke(retryAction_);
}

}  // namespace tavlin

#include "moc_popup_retry_controller.cpp"
