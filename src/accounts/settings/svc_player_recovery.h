#pragma once

#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "foundation/services/svc.h"

namespace tavlin {

/// Takes up an earlier account of this device: the server marks it, the logout hands back its id,
/// and a guest login enters it.
class SvcPlayerRecovery : public Svc<SvcPlayerRecovery> {
 public:
  static constexpr auto POPUP_RECOVERY_KEY = "PopupRecoveryAccount";

  /// Answers through `OnRecoveryEnableChange`.
  void CheckRecoveryAvailable();
  /// Asks for confirmation first.
  void OnClickRecovery();

  /// The server has marked the earlier account: the player leaves this one to enter it.
  void OnRecovered();

  Event<bool> OnRecoveryEnableChange;

 private:
  void PlayerConfirmRecovery();
  void OnLogoutSuccess();
  void StopListening();
  Routine LoginOnLoginScreen();
};

}  // namespace tavlin
