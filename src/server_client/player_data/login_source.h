#pragma once

#include "engine/core/event.h"

namespace tavlin {

class Player;

/// What the login-bound services need of the account service.
class ILoginSource {
 public:
  virtual ~ILoginSource() = default;

  /// Carries the new local player.
  Event<const Player&> OnLoginSuccess;
  Event<> OnLogoutSuccess;
};

}  // namespace tavlin
