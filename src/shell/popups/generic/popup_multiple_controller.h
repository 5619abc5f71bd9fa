#pragma once

#include <QQmlComponent>

#include "shell/popups/canvas_popup_controller.h"
#include "shell/popups/popup_choice.h"

namespace tavlin {

/// A message over any number of buttons, each with the look of its type. A button's action has to
/// close the popup itself.
class PopupMultipleController : public CanvasPopupController {
  Q_OBJECT
  Q_PROPERTY(tavlin::Label* message MEMBER message_)
  Q_PROPERTY(QQuickItem* buttonContainer MEMBER buttonContainer_)
  Q_PROPERTY(QList<QQuickItem*> closeButton MEMBER closeButton_)
  Q_PROPERTY(QQmlComponent* frontwardButton MEMBER frontwardButton_)
  Q_PROPERTY(QQmlComponent* backwardButton MEMBER backwardButton_)
  Q_PROPERTY(QQmlComponent* cancelButton MEMBER cancelButton_)
  Q_PROPERTY(QQmlComponent* yellowButton MEMBER yellowButton_)
  Q_PROPERTY(QQmlComponent* defaultButton MEMBER defaultButton_)

 public:
  using ButtonType = PopupChoice::ButtonType;

  QString message() const { return message_->text(); }
  void SetMessage(const QString& message);
  void SetIsCloseEnable(bool enabled);
  /// The buttons are named "choice0", "choice1"… `CLOSE` makes none and sets `closeAction`.
  void AddButton(const QString& text, Action onClick, ButtonType type);

  Q_INVOKABLE void Close();
  void OnBackPressed() override;

  /// Runs after the cross or the back key has closed the popup.
  Action closeAction;

 private:
  QQmlComponent* TemplateOf(ButtonType type) const;

  Label* message_ = nullptr;
  SceneObject* buttonContainer_ = nullptr;
  QList<SceneObject*> closeButton_;
  QQmlComponent* frontwardButton_ = nullptr;
  QQmlComponent* backwardButton_ = nullptr;
  QQmlComponent* cancelButton_ = nullptr;
  QQmlComponent* yellowButton_ = nullptr;
  QQmlComponent* defaultButton_ = nullptr;
  bool isCloseEnable_ = false;
};

}  // namespace tavlin
