#pragma once

#include <QObject>

#include "engine/core/global.h"
#include "engine/streams/observable_value.h"

namespace tavlin {

enum class DailyBonusState { None, Available, Wait };

/// Counts down to the player's next daily bonus, and claims it.
class SvcDailyBonus : public QObject {
 public:
  SvcDailyBonus();
  static SvcDailyBonus& Instance() { return Global<SvcDailyBonus>(); }

  /// Asks the server for the remaining time, again and again until it answers.
  void Refresh(bool resetData);
  void ResetDate();
  /// A refusal is also shown to the player.
  void TryToGainCoins(std::function<void()> actionIfNoGain, std::function<void(int)> actionIfGain);

  /// Seconds until the bonus; -1 while that is not known.
  const ObservableValue<qint64>& RemainingTime() const { return remainingTime_; }
  const ObservableValue<DailyBonusState>& State() const { return state_; }

 private:
  static constexpr qint64 kUnknown = -1;

  void RequestRemainingTime();
  void RetryLater(const QString& errorMessage);
  void CountDown();

  ObservableValue<qint64> remainingTime_{kUnknown};
  ObservableValue<DailyBonusState> state_;
  /// In whole seconds since the app started.
  std::optional<qint64> availableAt_;
};

}  // namespace tavlin
