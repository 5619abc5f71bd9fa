/*
 * Builds a popup's buttons one by one from the template of their type. A close entry makes no
 * button; its action waits in closeAction until the cross or the back key ends in Close.
 */
#include "shell/popups/generic/popup_multiple_controller.h"

#include "engine/core/log.h"
#include "engine/scene/templates.h"
#include "shell/sound/svc_sound.h"

namespace tavlin {

TAVLIN_QML_TYPE(PopupMultipleController)

void PopupMultipleController::SetMessage(const QString& message) {
  SetActive(message_, !message.isEmpty());
  message_->SetText(message);
}

void PopupMultipleController::SetIsCloseEnable(bool enabled) {
  // The flag rules the back key as well as the cross, so without it the player can leave through
  // the buttons alone.
  isCloseEnable_ = enabled;
  for (SceneObject* button : closeButton_) SetActive(button, enabled);
}

void PopupMultipleController::AddButton(const QString& text, Action onClick, ButtonType type) {
  if (type == ButtonType::CLOSE) {
    closeAction = std::move(onClick);
    return;
  }
  auto* button = Instantiate<Button>(TemplateOf(type), buttonContainer_);
  button->setObjectName(Format("choice{0}", SiblingIndex(button)));
  if (auto* label = GetComponentInChildren<Label>(button)) label->SetText(text);
  // The action may close this popup, so after it the handler turns to the sound service and no
  // longer to the popup.
  button->OnClick.Add(this, [this, onClick = std::move(onClick)] {
    SoundOnClick();
    Invoke(onClick);
    SvcSound::Instance().OnPopupButtonClick();
  });
}

void PopupMultipleController::Close() {
  CloseByKey(false);
  Invoke(closeAction);
}

void PopupMultipleController::OnBackPressed() {
  if (isCloseEnable_) Close();
}

QQmlComponent* PopupMultipleController::TemplateOf(ButtonType type) const {
  switch (type) {
    case ButtonType::FRONTWARD:
      return frontwardButton_;
    case ButtonType::BACKWARD:
      return backwardButton_;
    case ButtonType::CANCEL:
      return cancelButton_;
    case ButtonType::YELLOW:
      return yellowButton_;
    case ButtonType::DEFAULT:
      return defaultButton_;
    // FACEBOOK, TWITTER, MAIL and SMS end here and look like a default button. CLOSE does not, as
    // AddButton returns before asking for a template.
    default:
      Log::Warning("deleted button type");
      return defaultButton_;
  }
}

}  // namespace tavlin

#include "moc_popup_multiple_controller.cpp"
