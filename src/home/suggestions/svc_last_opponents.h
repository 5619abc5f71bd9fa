#pragma once

#include "protocol/dto/players.h"
#include "server_client/player_data/svc_player_data_dto_base.h"

namespace tavlin {

/// The players whom the local player met recently. It loads only when a screen asks.
class SvcLastOpponents
    : public SvcPlayerDataDtoBase<SvcLastOpponents, dto::OpponentsHistoryResponseDto> {
 public:
  static void Refresh() { Instance().LoadData(); }

 private:
  RequestPtr CreateRequest() override;
};

}  // namespace tavlin
