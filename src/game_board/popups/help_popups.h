#pragma once

#include "shell/popups/canvas_popup_controller.h"

// The popups that explain the game and its help. The back key closes them and runs no action.

namespace tavlin {

/// An explanation with one button.
class PopupHelpController : public CanvasPopupController {
  Q_OBJECT

 public:
  void Configure(Action onValid) { onValid_ = std::move(onValid); }
  Q_INVOKABLE void OnValidClick() { Invoke(onValid_); }

 private:
  Action onValid_;
};

/// Asks before jokers are spent on a hint or an automatic play.
class PopupHelpNotFreeController : public CanvasPopupController {
  Q_OBJECT
  Q_PROPERTY(tavlin::Label* message MEMBER message_)
  Q_PROPERTY(tavlin::Button* cancel MEMBER cancel_)
  Q_PROPERTY(tavlin::Button* valid MEMBER valid_)

 public:
  void Configure(Action onValid, Action onCancel, const QString& content);

 private:
  Label* message_ = nullptr;
  Button* cancel_ = nullptr;
  Button* valid_ = nullptr;
};

}  // namespace tavlin
