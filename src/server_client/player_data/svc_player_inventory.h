#pragma once

#include "protocol/dto/inventory.h"
#include "server_client/player_data/svc_player_data_dto_base.h"

namespace tavlin {

/// The player's coins, jokers and ad-free time. The counts are 0 until the first reply.
class SvcPlayerInventory
    : public SvcPlayerDataDtoBase<SvcPlayerInventory, dto::UserInventoryResponseDto> {
 public:
  static void Refresh() { Instance().LoadData(); }

  int CoinsCount() const { return Data().OrEmpty().coinsCount; }
  int JokerCount() const { return Data().OrEmpty().jokerCount; }
  /// A local edit shows at once, and the server's count replaces it within a second or so.
  void SetCoinsCount(int count);
  void SetJokerCount(int count);
  /// The purse that another reply of the server holds, shown at once; the next load replaces it.
  void Follow(const dto::UserInventoryResponseDto& purse);

  /// Seconds of ad-free time left.
  qint64 StopAdsUntil() const { return Data().OrEmpty().stopAdsUntil; }
  /// Also true without data, so that nobody sees an ad that they have paid to be spared.
  bool StopAds() const { return !Data() || Data()->stopAds || StopAdsUntil() > 0; }

  void OnStart() override;
  void OnFixedUpdate() override;

 private:
  RequestPtr CreateRequest() override;
  double ExpirationTime() const override;

  void SetCount(int dto::UserInventoryResponseDto::*field, int count);
  void CountDownAdFreeTime();

  /// Seconds gathered towards the next whole second of the countdown.
  double lastFixedUpdate_ = 0;
};

}  // namespace tavlin
