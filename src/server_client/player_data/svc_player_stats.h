#pragma once

#include "protocol/dto/statistics.h"
#include "server_client/player_data/svc_player_data_dto_base.h"

namespace tavlin {

/// The player's statistics, and the warning that a guest gets every so many finished games.
class SvcPlayerStats : public SvcPlayerDataDtoBase<SvcPlayerStats, dto::UserStatsResponseDto> {
 public:
  /// The preference that holds the number of games for which the warning was last shown.
  static constexpr auto HasShowGuestWarningGameAmount = "hasShowGuestWarningGameAmount";

  static void Refresh() { Instance().LoadData(); }

  /// 1 without data.
  int Level() const { return Data() ? Data()->level : 1; }
  /// Games won and lost; 0 without data.
  int NbTotalGames() const { return Data() ? Data()->nbWonGames + Data()->nbLostGames : 0; }
  /// The same, but -1 without data.
  int HasFinishedGame() const { return Data() ? NbTotalGames() : -1; }

  /// Returns whether the warning was due and is now shown.
  bool ShowGuestWarningIfNeeded();

  void OnStart() override;

 private:
  RequestPtr CreateRequest() override;
  bool SpinsWhileAwaited() const override { return true; }
  double ExpirationTime() const override;
  bool IsWordedByServer() const override { return true; }
};

}  // namespace tavlin
