#pragma once

#include "ads/contracts/show_records.h"
#include "engine/core/event.h"
#include "engine/core/global.h"
#include "engine/streams/subscription.h"

namespace tavlin {

/// Shows the videos that a player watches for a reward, and says whether one is ready.
class SvcRewardedAds : public QObject {
 public:
  using ResultCallback = std::function<void(const RewardedInfo&)>;

  static SvcRewardedAds& Instance() { return Global<SvcRewardedAds>(); }

  void Init();

  bool RewardedAvailable() const { return rewarded_ready_; }

  /// Shows a video, after waiting up to 2 s for one. Exactly one of the callbacks runs, in a later
  /// frame, unless another call replaces them: the reward was earned; the video was closed early
  /// or failed; there was no video. Tie them to their owner with `Weak`.
  void ShowAd(const QString& placement, const Reward& reward, ResultCallback rewarded_shown,
              ResultCallback rewarded_cancelled, std::function<void()> rewarded_unavailable);

  /// Raised with each change of `RewardedAvailable`.
  Event<bool> OnRewardedAvailable;

 private:
  struct PendingShow {
    QString placement;
    Reward reward;
    ResultCallback on_completed;
    ResultCallback on_hidden;
    std::function<void()> on_unavailable;
  };

  void RegisterHandlers();
  void SetReady(bool ready);
  void StopWaiting();
  bool CanShow() const;
  void ShowOrGiveUp();
  void GiveUp();
  void Finish(ResultCallback PendingShow::*callback, const RewardedInfo& info);

  bool rewarded_ready_ = false;
  /// Without callbacks while there is no request.
  PendingShow pending_;
  std::optional<Subscription> waiting_ads_timer_;
};

}  // namespace tavlin
