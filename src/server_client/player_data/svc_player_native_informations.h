#pragma once

#include "foundation/services/svc.h"
#include "server_client/player_data/login_source.h"

namespace tavlin {

/// Follows login and logout for a platform that keeps information of its own about the player.
/// This one keeps none, so there is nothing to load or clear.
class SvcPlayerNativeInformations : public Svc<SvcPlayerNativeInformations> {
 public:
  virtual void Init(ILoginSource& auth) {
    auth.OnLoginSuccess.Add(this, &SvcPlayerNativeInformations::OnLoggedIn);
    auth.OnLogoutSuccess.Add(this, &SvcPlayerNativeInformations::OnLoggedOut);
  }

  void LoadData(qint64 /*playerId*/) {}
  void ClearData() {}

 protected:
  virtual void OnLoggedIn(const Player& /*player*/) {}
  virtual void OnLoggedOut() {}
};

}  // namespace tavlin
