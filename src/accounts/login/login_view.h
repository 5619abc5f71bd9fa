#pragma once

#include "engine/ui/label.h"
#include "shell/levels/tavlin_view_manager.h"

namespace tavlin {

/// The level "Login": play as a guest, or sign in.
class LoginView : public TavlinViewManager {
  Q_OBJECT
  Q_PROPERTY(tavlin::Label* warningGuestTxt MEMBER warningGuestTxt_)

 public:
  static constexpr auto SPINNER_KEY = "Login";

  /// Warns first, unless the login reconnects a guest that this device has had before.
  Q_INVOKABLE void LogInAsGuest();
  Q_INVOKABLE void LogIntoGuest();
  Q_INVOKABLE void LogIntoApple();
  Q_INVOKABLE void LogIntoGoogle();
  Q_INVOKABLE void LogIntoFakeFacebook();
  /// Nobody is logged in afterwards, and no stale operation blocks the buttons.
  void Reset();
  void RunIntro();

  void OnBackClicked() override;
  void OnTavlinLoginSuccess() override;
  void OnTavlinLoginFailed(LoginErrorType type,
                           const std::shared_ptr<dto::ErrorResponseDto>& error) override;

 protected:
  void OnAwake() override {}
  void OnStart() override;

 private:
  Label* warningGuestTxt_ = nullptr;
};

}  // namespace tavlin
