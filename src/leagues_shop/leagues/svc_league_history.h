#pragma once

#include "protocol/dto/leagues.h"
#include "server_client/player_data/additional_dto_with_key.h"
#include "server_client/player_data/svc_player_data_dto_base.h"

namespace tavlin {

/// The rankings of tournaments, fetched on demand and kept once they are final, and the player's
/// list of past leagues. It is not bound to the login.
class SvcLeagueHistory
    : public SvcPlayerDataDtoBase<SvcLeagueHistory, dto::LeagueClientHistoryDto> {
 public:
  void GetLeagueRankingInfoNowOrLater(qint64 leagueId,
                                      OnSuccess<dto::LeagueClientRankingDto> onReady,
                                      OnServiceError onFailed);

  /// Raised with every ranking that was delivered, after its caller has had it.
  Event<const dto::LeagueClientRankingDto&> OnLeagueRankingLoaded;

 private:
  class History final : public AdditionalDtoWithKey<qint64, dto::LeagueClientRankingDto> {
    RequestPtr CreateRequest(const qint64& leagueId, OnSuccess<dto::LeagueClientRankingDto> onReady,
                             OnServiceError onFailed) override;
    bool IsCacheable(const dto::LeagueClientRankingDto& ranking) const override;
  };

  RequestPtr CreateRequest() override;
  double ExpirationTime() const override;
  void ClearData() override;

  History leaguesHistory_;
};

}  // namespace tavlin
