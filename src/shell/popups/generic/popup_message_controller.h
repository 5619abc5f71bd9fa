#pragma once

#include "shell/popups/canvas_popup_controller.h"

namespace tavlin {

/// The popup behind every confirmation, error and question: a title, a message, up to two buttons
/// and a close cross. None of them closes it; their actions do.
class PopupMessageController : public CanvasPopupController {
  Q_OBJECT
  Q_PROPERTY(tavlin::Label* message MEMBER message_)
  Q_PROPERTY(tavlin::Button* valid MEMBER valid_)
  Q_PROPERTY(tavlin::Button* cancel MEMBER cancel_)
  Q_PROPERTY(QList<QQuickItem*> quitObjects MEMBER quitObjects_)
  Q_PROPERTY(QColor defaultTitleColor MEMBER defaultTitleColor_)
  Q_PROPERTY(QColor confirmationTitleColor MEMBER confirmationTitleColor_)
  Q_PROPERTY(QColor errorTitleColor MEMBER errorTitleColor_)

 public:
  void SetMessage(const QString& message) { message_->SetText(message); }
  void SetTitle(const QString& title) { ShowTitle(title, defaultTitleColor_); }
  void SetConfirmationTitle(const QString& title) { ShowTitle(title, confirmationTitleColor_); }
  void SetErrorTitle(const QString& title) { ShowTitle(title, errorTitleColor_); }

  /// A button or the cross is shown only when it has an action.
  void Configure(Action onValid, const QString& validText, Action onCancel,
                 const QString& cancelText, Action onQuit);

  Q_INVOKABLE void Quit() { Invoke(onQuit_); }
  /// The key is the cross. Without one it is a way out of a question, never its answer: the
  /// cancel button may decline, resign or spend, so the question is closed and nothing is run. A
  /// message with a single button waits for it.
  void OnBackPressed() override;

 private:
  void ShowTitle(const QString& title, const QColor& color);

  Label* message_ = nullptr;
  Button* valid_ = nullptr;
  Button* cancel_ = nullptr;
  QList<SceneObject*> quitObjects_;
  QColor defaultTitleColor_;
  QColor confirmationTitleColor_;
  QColor errorTitleColor_;
  Action onQuit_;
  bool isQuestion_ = false;
};

}  // namespace tavlin
