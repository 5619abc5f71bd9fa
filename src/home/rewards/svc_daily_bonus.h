#pragma once

#include <QObject>

#include "engine/core/global.h"
#include "engine/streams/observable_value.h"
#include "engine/streams/subscription.h"
#include "server_client/network/i_request.h"

namespace tavlin {

enum class DailyBonusState { None, Available, Wait };

/// Counts down to the player's next daily bonus, and claims it.
class SvcDailyBonus : public QObject {
 public:
  SvcDailyBonus();
  static SvcDailyBonus& Instance() { return Global<SvcDailyBonus>(); }

  /// Asks the server for the remaining time, again and again until it answers. A request that is
  /// under way for the same player serves this call too.
  void Refresh(bool resetData);
  void ResetDate();
  /// A refusal is also shown to the player. Nothing is sent while a claim is under way.
  void TryToGainCoins(std::function<void()> actionIfNoGain, std::function<void(int)> actionIfGain);
  /// Until the claim's answer, or until the claim was dropped without one (a forced logout, say).
  bool IsClaiming() const;
  /// Tells the player what became of a claim whose answer had been awaited.
  void TellNewsOfClaims();

  /// Seconds until the bonus; -1 while that is not known.
  const ObservableValue<qint64>& RemainingTime() const { return remainingTime_; }
  const ObservableValue<DailyBonusState>& State() const { return state_; }

 private:
  static constexpr qint64 kUnknown = -1;

  /// Unless `afterClaim`, a request under way for the same player serves this call. After a claim
  /// the answer to one sent before it would be out of date.
  void RequestRemainingTime(bool afterClaim = false);
  void RetryLater(const QString& errorMessage);
  void CountDown();

  ObservableValue<qint64> remainingTime_{kUnknown};
  ObservableValue<DailyBonusState> state_;
  /// In whole seconds since the app started.
  std::optional<qint64> availableAt_;
  RequestPtr claim_;
  /// The latest request for the remaining time, the player it asks for, and its number, by which
  /// the answers of earlier ones are told and ignored.
  RequestPtr request_;
  qint64 requestedFor_ = 0;
  int requests_ = 0;
  /// The one retry that may be waiting.
  Subscription retry_;
};

}  // namespace tavlin
