#pragma once

#include <QDateTime>

#include "engine/core/clock.h"
#include "engine/core/event.h"
#include "engine/core/global.h"
#include "engine/streams/subscription.h"

namespace tavlin {

/// Decides when a full-screen ad comes between two phases of the game. A caller adds a listener to
/// `OnInterstitialClosed` and calls `Show`: on true it carries on in the listener, and on false it
/// removes the listener and carries on at once.
class SvcInterstitialAds : public QObject {
 public:
  static constexpr auto WaitForOpeningSpinner = "wfos";

  static SvcInterstitialAds& Instance() { return Global<SvcInterstitialAds>(); }

  void Init();

  /// Told of each game that opens. The rules are the same for every type of game.
  void Enable(const auto& /*game_type*/) {}

  /// Whether an interstitial is now in progress, be it one that an earlier call has started.
  bool Show(const QString& placement);

  /// Raised once for each interstitial, in a later frame, even when no ad could be shown.
  Event<> OnInterstitialClosed;

 private:
  void RegisterHandlers();
  void OnPlayerInventory();
  bool CanDisplayAds() const;
  void StartWaiting();
  void StopWaiting();
  void AdClosed();

  std::optional<Subscription> waiting_ads_timer_;
  QDateTime last_interstitial_time_ = Time::UtcNow();
  bool showing_ = false;
};

}  // namespace tavlin
