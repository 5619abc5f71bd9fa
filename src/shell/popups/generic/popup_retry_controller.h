#pragma once

#include "shell/popups/canvas_popup_controller.h"

namespace tavlin {

/// A message with a retry button, whose action has to close the popup itself. Without an action
/// the button, like the back key, closes the popup.
class PopupRetryController : public CanvasPopupController {
  Q_OBJECT
  Q_PROPERTY(tavlin::Label* message MEMBER message_)

 public:
  void SetMessage(const QString& message) { message_->SetText(message); }
  void SetOnRetry(Action action) { retryAction_ = std::move(action); }

  Q_INVOKABLE void Retry();
  void OnBackPressed() override { Retry(); }

 private:
  Label* message_ = nullptr;
  Action retryAction_;
};

}  // namespace tavlin
