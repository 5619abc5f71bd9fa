/*
 * Keeps the loaded rewards, shows the one for coming back and accepts it.
 * ShowPleaseComeBackPopupIfNeeded takes it off the list and opens the popup, which calls
 * AcceptReward when it has appeared. From then on its id is in shown_, by which OnDataUpdated
 * filters the lists that arrive later.
 */
#include "home/rewards/svc_reward.h"

#include "protocol/dto/error.h"
#include "server_client/operations/svc_network_services.h"
#include "server_client/player_data/svc_player_inventory.h"
#include "shell/popups/svc_popup.h"

namespace tavlin {

RequestPtr SvcReward::CreateRequest() {
  const auto onError = [this](const auto& error) {
    CancelActiveRequest();
    LogError("Error when try to get reward list. Code: {0}, msg: {1}", error->code, error->message);
  };
  return SvcNetworkServices::GetRewardList(StoreReply(), Weak(this, onError));
}

void SvcReward::OnDataUpdated() {
  // The server lists a reward until its acceptance has arrived.
  std::erase_if(Data()->rewards,
                [this](const auto& reward) { return reward && shown_.contains(reward->id); });
  // Runs after the filter, so that the base class works with the shortened list.
  SvcPlayerDataDtoBase::OnDataUpdated();
}

SvcReward::RewardRef SvcReward::GetPleaseComeBackReward() const {
  for (const RewardRef& reward : GetAvailableRewards()) {
    // With several of this type, the first in the list is taken; the others are left for later
    // calls.
    if (reward->type == PLEASE_COME_BACK) return reward;
  }
  return nullptr;
}

bool SvcReward::ShowPleaseComeBackPopupIfNeeded() {
  const RewardRef reward = GetPleaseComeBackReward();
  LogInfo("[ShowPleaseComeBackPopupIfNeeded] has reward to show ? {0}",
          reward ? Format("{0} #{1}", reward->type, reward->id) : QString());
  if (!reward) return false;
  // Off the list before the popup opens, so that the next check does not find the same reward
  // again.
  RemoveReward(reward->id);
  SvcPopup::Instance().ShowPleaseComeBackPopup(*reward);
  return true;
}

void SvcReward::AcceptReward(qint64 rewardId, std::function<void(const RewardRef&)> onSuccess) {
  LogInfo("AcceptReward {0}", rewardId);
  // A popup taken away before it appeared accepts nothing, and the next list offers it again. One
  // that accepts it keeps it out of the lists from now on, also one loaded while it appeared.
  shown_ << rewardId;
  RemoveReward(rewardId);
  const auto onAccepted = [this, rewardId, onSuccess = std::move(onSuccess)](const auto& reply) {
    RemoveReward(rewardId);
    // After a success the id stays in shown_, so a list made before the acceptance cannot bring
    // the reward back.
    if (onSuccess) onSuccess(reply->reward);
    SvcPlayerInventory::Refresh();
    FireDataChanged();
  };
  const auto onError = [this, rewardId](const auto& error) {
    // Lets the next load bring the reward back; the list in memory stays without it.
    shown_.remove(rewardId);
    SvcPlayerInventory::Refresh();
    LogError("Error when try to accept reward#{0}. Code: {1}, msg: {2}", rewardId, error->code,
             error->message);
  };
  SvcNetworkServices::GetReward(rewardId, Weak(this, onAccepted), Weak(this, onError));
}

void SvcReward::RemoveReward(qint64 rewardId) {
  // With no list loaded there is nothing to remove, and an acceptance goes on regardless.
  if (!Data()) return;
  const auto removed = std::erase_if(
      Data()->rewards, [rewardId](const auto& reward) { return reward && reward->id == rewardId; });
  LogInfo("[RemoveReward] Remove |{0}| with id#{1}", removed, rewardId);
}

}  // namespace tavlin
