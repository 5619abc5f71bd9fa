#pragma once

#include <QSet>

#include "protocol/dto/rewards.h"
#include "server_client/player_data/svc_player_data_dto_base.h"

namespace tavlin {

/// The rewards that wait for the player on the server. The client acts on one kind: the coins for
/// coming back after a while.
class SvcReward : public SvcPlayerDataDtoBase<SvcReward, dto::ListRewardDto> {
 public:
  using RewardRef = dto::Ref<dto::RewardDto>;

  static constexpr auto PLEASE_COME_BACK = "PLEASE_COME_BACK";

  static void Refresh() { Instance().LoadData(); }

  std::vector<RewardRef> GetAvailableRewards() const { return Data().OrEmpty().rewards.NonNull(); }
  bool HasPleaseComeBackReward() const { return GetPleaseComeBackReward() != nullptr; }
  RewardRef GetPleaseComeBackReward() const;
  /// Returns whether there was a reward, which then leaves the list.
  bool ShowPleaseComeBackPopupIfNeeded();

  /// The reward then leaves the list, also the lists loaded while it is accepted. A failure is only
  /// logged.
  void AcceptReward(qint64 rewardId, std::function<void(const RewardRef&)> onSuccess = {});
  /// From the loaded list only.
  void RemoveReward(qint64 rewardId);

 private:
  RequestPtr CreateRequest() override;
  void OnDataUpdated() override;
  /// The list is loaded at login and on request; a failed load is not repeated.
  bool Updatable() const override { return false; }

  /// The rewards whose acceptance was sent; a failed one gives its reward back to the next load.
  QSet<qint64> shown_;
};

}  // namespace tavlin
