#pragma once

#include "protocol/dto/settings.h"
#include "server_client/player_data/svc_player_data_dto_base.h"

namespace tavlin {

/// The player's options on the server. It is not bound to the login, so each ask loads them anew.
class SvcConfigOptions : public SvcPlayerDataDtoBase<SvcConfigOptions, dto::ConfigOptionsDto> {
 public:
  /// Drops the reply and cancels a pending request.
  void RemoveData() { ClearData(); }

 private:
  RequestPtr CreateRequest() override;
  bool Updatable() const override { return false; }
  double ExpirationTime() const override;
};

}  // namespace tavlin
