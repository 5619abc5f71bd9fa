#pragma once

#include <QDateTime>

#include "foundation/services/svc.h"

namespace tavlin {

/// The popups that may greet the player on the home screen. A pass checks them in order and stops
/// at the first that has something to show. One is open at a time: while any popup or a profile is
/// open no check runs, and a pass asked for meanwhile waits until they are closed.
class SvcCheckBoon : public Svc<SvcCheckBoon> {
 public:
  enum class Boons {
    ProBet,
    LeagueReward,
    Rating,
    GuestWarning,
    PleaseComeBack,
    Cup,
    FacebookWarning
  };

  /// The preference that counts the passes since the warning about a former Facebook account.
  static constexpr auto FacebookWillBeRemovedCount = "fbwrc";

  void StartChecking();
  /// Runs the pass that was asked for while a popup or a profile was open, once none is. Only the
  /// games tab, where passes are asked for, may resume one.
  void ResumeWaitingPass();
  /// False for a while after a special bet was announced.
  bool IsCheckAvailable() const;
  /// True when the check had nothing to show, so that the chain may go on.
  bool RunCheck(Boons boon);
  void IncreaseNextCheck();

 private:
  bool ShowSpecialBetIfNeeded();

  /// Invalid until a special bet has been announced.
  QDateTime nextCheck_;
  bool passWaiting_ = false;
};

}  // namespace tavlin
