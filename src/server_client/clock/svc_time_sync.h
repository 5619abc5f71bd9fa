#pragma once

#include <QDateTime>

#include <chrono>

#include "engine/core/routine.h"
#include "foundation/services/svc.h"

namespace tavlin {

struct HttpResponse;

/// The game server's clock. Deadlines are stated in the server's time and the device's may be
/// wrong, so the difference is measured at start-up and after each return from the background.
class SvcTimeSync : public Svc<SvcTimeSync> {
 public:
  enum class SyncStatus { NONE, READY, PENDING, PAUSE, FAILED };

  /// Starts measuring. An answer counts only when half its round trip is within `tolerance`
  /// seconds. More than `attemptsBeforePause` failures in a row are followed by a pause.
  void Init(const QString& url, double tolerance, double pauseDuration, int attemptsBeforePause,
            int attemptsBeforeFail);

  /// The device's time, corrected by the last difference that was accepted.
  QDateTime UtcNow() const;
  SyncStatus Status() const { return status_; }

  void OnApplicationPause(bool isPaused) override;

 private:
  void Restart();
  Routine Sync();
  bool TryHandleServerResponse(const QString& url, const HttpResponse& response,
                               double halfRoundTrip);

  QString url_;
  double tolerenceDelay_ = 0;
  double pauseDuration_ = 0;
  int maxSyncRequestCountBeforePause_ = 0;
  int maxSyncRequestCountBeforeFail_ = 0;

  SyncStatus status_ = SyncStatus::NONE;
  /// Server time minus device time.
  std::chrono::milliseconds diff_{0};
  RoutineHandle sync_;
};

}  // namespace tavlin
