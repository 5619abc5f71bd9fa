/*
 * Fills a message popup from the actions it is given. Which of those actions are set decides both
 * what is shown and how the back key behaves.
 */
#include "shell/popups/generic/popup_message_controller.h"

namespace tavlin {

TAVLIN_QML_TYPE(PopupMessageController)

void PopupMessageController::Configure(Action onValid, const QString& validText, Action onCancel,
                                       const QString& cancelText, Action onQuit) {
  onQuit_ = std::move(onQuit);
  for (SceneObject* quit : quitObjects_) SetActive(quit, onQuit_ != nullptr);
  // Tested here because the two lines below move the actions away.
  isQuestion_ = onValid && onCancel;
  AddActionToButton(std::move(onValid), valid_);
  AddActionToButton(std::move(onCancel), cancel_);
  GetComponentInChildren<Label>(valid_)->SetText(validText);
  GetComponentInChildren<Label>(cancel_)->SetText(cancelText);
}

void PopupMessageController::OnBackPressed() {
  // The cross wins over the question: with both, onQuit_ runs and has to do the closing.
  if (onQuit_) return Invoke(onQuit_);
  if (isQuestion_) CloseByKey(/*valid=*/false);
}

void PopupMessageController::ShowTitle(const QString& title, const QColor& color) {
  title_->SetText(title);
  title_->SetColor(color);
}

}  // namespace tavlin

#include "moc_popup_message_controller.cpp"
