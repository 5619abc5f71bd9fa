#pragma once

#include "shell/popups/canvas_popup_controller.h"

namespace tavlin {

/// A message with a retry button, whose action has to close the popup itself.
class PopupRetryController : public CanvasPopupController {
  Q_OBJECT
  Q_PROPERTY(tavlin::Label* message MEMBER message_)
  Q_PROPERTY(tavlin::Button* retry MEMBER retry_)

 public:
  void SetMessage(const QString& message) { message_->SetText(message); }
  void SetOnRetry(Action action);

  void OnBackPressed() override;

 private:
  Label* message_ = nullptr;
  Button* retry_ = nullptr;
  Action retryAction_;
};

}  // namespace tavlin
