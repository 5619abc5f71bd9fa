#pragma once

#include <memory>

#include "protocol/dto/dto_fwd.h"
#include "server_client/player_data/login_source.h"
#include "shell/app_root/login_error_type.h"

namespace tavlin {

/// What the app root needs of the account service, which the start-up provides through `Wiring`.
class IAppAccount : public ILoginSource {
 public:
  virtual bool IsUserLogged() const = 0;
  /// The outcome arrives as one of the three events.
  virtual void CheckLoginStatus() = 0;
  /// Abandons whatever is under way, so that a new check may start.
  virtual void Reset() = 0;

  Event<LoginErrorType, const std::shared_ptr<dto::ErrorResponseDto>&> OnLoginFailed;
};

}  // namespace tavlin
