#pragma once

#include "engine/ui/label.h"
#include "shell/popups/canvas_popup_controller.h"

namespace tavlin {

/// Warns that a guest's account lives on this device only, and reports the player's choice.
class PopupAlertGuessController : public CanvasPopupController {
  Q_OBJECT
  Q_PROPERTY(tavlin::Label* message MEMBER message_)

 public:
  static constexpr auto Key = "AlertGuestPopup";

  void Configure(Action onGuest, Action onApple, Action onGoogle);

  Q_INVOKABLE void OnGuestClick() { OnClick("guest", onGuest_); }
  Q_INVOKABLE void OnAppleClick() { OnClick("apple", onApple_); }
  Q_INVOKABLE void OnGoogleClick() { OnClick("google", onGoogle_); }
  static void OnQuit();

 private:
  static void OnClick(const QString& actionName, const Action& action);

  Label* message_ = nullptr;
  Action onGuest_;
  Action onApple_;
  Action onGoogle_;
};

/// Asks a player with a former Facebook account to move to another sign-in. Declining takes two
/// steps.
class PopupAlertFacebookController : public CanvasPopupController {
  Q_OBJECT

 public:
  static constexpr auto Key = "AlertFacebookPopup";

  void Configure(Action onCancel, Action onApple, Action onGoogle);

  Q_INVOKABLE void OnAppleClick() { Choose("apple", onApple_); }
  Q_INVOKABLE void OnGoogleClick() { Choose("google", onGoogle_); }
  Q_INVOKABLE void OnCancelClick();

 private:
  static void Choose(const QString& actionName, const Action& action);

  Action onCancel_;
  Action onApple_;
  Action onGoogle_;
};

}  // namespace tavlin
