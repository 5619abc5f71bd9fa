#pragma once

#include "engine/scene/component.h"
#include "shell/app_root/tavlin_app_delegate.h"

namespace tavlin {

/// The app delegate until the first screen is current: it turns the outcome of the login check
/// into that screen.
class StartupBehaviour : public Component, public ITavlinAppDelegate {
  Q_OBJECT

 public:
  void OnBackClicked() override {}
  void OnPaused(bool) override {}
  bool OnRemoteNotification(const TavlinPushNotification&) override { return false; }
  void OnTavlinLoginSuccess() override;
  void OnTavlinLoginFailed(LoginErrorType type,
                           const std::shared_ptr<dto::ErrorResponseDto>& error) override;
  void SetInitParameters(const LevelParams&) override {}

 protected:
  void Start() override;
};

}  // namespace tavlin
