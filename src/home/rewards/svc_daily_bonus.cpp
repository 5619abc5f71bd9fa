/*
 * Tracks when the next bonus is due and claims it. The source is availableAt_: CountDown derives
 * the remaining seconds from it, and the subscription made in the constructor derives the state
 * from those. RequestRemainingTime sets it from the server's answer, RetryLater repeats a failed
 * request, and ResetDate clears it. A claim ends with a fresh request for the time, unless its
 * outcome is open; then TellNewsOfClaims makes that request when the news arrives.
 */
#include "home/rewards/svc_daily_bonus.h"

#include "engine/core/clock.h"
#include "engine/core/wiring.h"
#include "engine/streams/sources.h"
#include "foundation/model/app_context.h"
#include "protocol/dto/error.h"
#include "protocol/dto/rewards.h"
#include "server_client/config/svc_config_manager.h"
#include "server_client/network/cc.h"
#include "server_client/network/error_codes.h"
#include "server_client/network/error_response_handler.h"
#include "server_client/network/svc_network.h"
#include "server_client/operations/svc_network_services.h"
#include "server_client/player_data/svc_player_inventory.h"
#include "shell/popups/act_news.h"
#include "shell/popups/svc_popup.h"

namespace tavlin {
namespace {

// The fraction is cut off, so 12.9 gives 12 and the countdown moves in whole seconds, although it
// is recomputed at every fixed update.
qint64 Now() { return static_cast<qint64>(Time::RealTime()); }

}  // namespace

SvcDailyBonus::SvcDailyBonus() {
  const auto followTime = [this](qint64 seconds) {
    using enum DailyBonusState;
    // -1 gives None, 0 gives Available and 40 gives Wait.
    state_.SetValue(seconds == kUnknown ? None : seconds == 0 ? Available : Wait);
  };
  remainingTime_.Subscribe(this, followTime, LogStreamError("SvcDailyBonus RemainingTime error"));
  Streams::EveryFixedUpdate().Subscribe(this, &SvcDailyBonus::CountDown,
                                        LogStreamError("SvcDailyBonus EveryFixedUpdate error"));
}

void SvcDailyBonus::Refresh(bool resetData) {
  if (resetData) ResetDate();
  RequestRemainingTime();
}

void SvcDailyBonus::ResetDate() {
  availableAt_.reset();
  // Publishes the unknown time, and so the state None, at once instead of at the next fixed
  // update.
  CountDown();
}

void SvcDailyBonus::CountDown() {
  // Due at 100, it gives 40 at second 60 and stays at 0 from second 100 on, so the bonus remains
  // available.
  remainingTime_.SetValue(availableAt_ ? std::max<qint64>(*availableAt_ - Now(), 0) : kUnknown);
}

void SvcDailyBonus::RequestRemainingTime(bool afterClaim) {
  const qint64 player = AppContext::Instance().LocalPlayerId();
  SvcNetwork& network = SvcNetwork::Instance();
  if (request_ && network.IsPending(*request_)) {
    // Past this line the pending request is for another player or older than a claim, so its
    // answer is of no use.
    if (!afterClaim && requestedFor_ == player) return;
    network.Kill(request_);
  }
  // Otherwise a retry still waiting would send one more request after this one.
  std::exchange(retry_, {}).Dispose();
  const int request = ++requests_;
  const auto onReply = [this, request](const auto& reply) {
    if (request != requests_) return;
    // The answer is relative and is turned into a point in time: 90 seconds, received at second
    // 10, gives 100. A negative answer counts as 0, which makes the bonus available at once.
    availableAt_ = Now() + std::clamp<qint64>(reply->remainingTimeInSeconds, 0, INT_MAX);
    CountDown();
  };
  const auto onError = [this, request](const auto& error) {
    // A late failure of an earlier request must not start a retry beside the current one.
    if (request == requests_) RetryLater(error->message);
  };
  requestedFor_ = player;
  request_ =
      SvcNetworkServices::GetDailyBonusRemainingTime(Weak(this, onReply), Weak(this, onError));
}

void SvcDailyBonus::RetryLater(const QString& errorMessage) {
  const double delay = SvcConfigManager::Instance().TimeRefreshDailyBonus();
  Log::Error(
      "[SvcDailyBonus] Error when try to get the daily bonus remaining time. Msg: {0}, retry in : "
      "{1}",
      errorMessage, delay);
  const auto retry = [this] {
    Log::Info("[SvcDailyBonus] Retry call dailybonus remaining time");
    RequestRemainingTime();
  };
  std::exchange(retry_, {}).Dispose();
  retry_ = Streams::Timer(delay).Subscribe(
      this, retry, LogStreamError("SvcDailyBonus GetDailyBonusRemainingTime error"));
}

bool SvcDailyBonus::IsClaiming() const {
  // The reference outlives the answer, so the network decides whether the claim is still open.
  return claim_ && SvcNetwork::Instance().IsPending(*claim_);
}

void SvcDailyBonus::TryToGainCoins(std::function<void()> actionIfNoGain,
                                   std::function<void(int)> actionIfGain) {
  // Neither action is run in this case; those of the first claim still will be.
  if (IsClaiming()) return Log::Warning("[SvcDailyBonus] A claim is already under way");
  Log::Info("[SvcDailyBonus] TryToGainCoins : Has daily Bonus");
  const auto onGain = [this, actionIfGain = std::move(actionIfGain)](const auto& reply) {
    actionIfGain(reply->coins);
    SvcPlayerInventory::Refresh();
    // Without this the time would stay at 0 and the bonus would be offered again until the new
    // answer.
    ResetDate();
    RequestRemainingTime(/*afterClaim=*/true);
  };
  const auto onError = [this, actionIfNoGain = std::move(actionIfNoGain)](const auto& error) {
    Log::Warning("[SvcDailyBonus] error when trying to retrieve dailybonus: {0} - {1}", error->code,
                 error->message);
    // Only the server knows whether the bonus was granted.
    SvcPlayerInventory::Refresh();
    // It may have been: the answer is awaited and will be told, and no bonus is offered meanwhile.
    if (ErrorCodes::MayHaveActed(error->code)) {
      ResetDate();
      actionIfNoGain();
      return ShowAwaited("Txt.Popup.Message.DailyBonusAwaited");
    }
    // Here the date is kept, unlike above, so the state stands until the server's answer replaces
    // it.
    actionIfNoGain();
    RequestRemainingTime(/*afterClaim=*/true);
    Wiring::Get<IErrorResponseHandler>().HandleError(error);
  };
  claim_ = SvcNetworkServices::GetDailyBonusGained(Weak(this, onGain), Weak(this, onError));
}

void SvcDailyBonus::TellNewsOfClaims() {
  SvcNetwork::Instance().TellNewsOf<dto::DailyBonusResponseDto>(
      CC::DAILY_BONUS_PLAYER_PATH, Weak(this, [this](const ActNews& news, const auto*) {
        // The coins and the time are loaded anew whichever way the claim went; the reply itself is
        // not used.
        SvcPlayerInventory::Refresh();
        ResetDate();
        RequestRemainingTime(/*afterClaim=*/true);
        ShowActNews(news, "Txt.Popup.Message.DailyBonusGivenLater", "Txt.Popup.Message.ActNotMade");
      }));
}

}  // namespace tavlin
