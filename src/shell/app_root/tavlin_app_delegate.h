#pragma once

#include <memory>

#include "protocol/dto/dto_fwd.h"
#include "shell/app_root/login_error_type.h"
#include "shell/levels/view_constants.h"

namespace tavlin {

class TavlinPushNotification;

/// How the app root reaches the current screen, or the start-up scene before there is one.
class ITavlinAppDelegate {
 public:
  virtual ~ITavlinAppDelegate() = default;

  virtual void OnBackClicked() = 0;
  virtual void OnPaused(bool paused) = 0;
  /// True when it has dealt with the notification, so that the app root need not.
  virtual bool OnRemoteNotification(const TavlinPushNotification& notification) = 0;
  virtual void OnTavlinLoginSuccess() = 0;
  /// `error` may be null.
  virtual void OnTavlinLoginFailed(LoginErrorType type,
                                   const std::shared_ptr<dto::ErrorResponseDto>& error) = 0;
  virtual void SetInitParameters(const LevelParams& initParams) = 0;
};

}  // namespace tavlin
