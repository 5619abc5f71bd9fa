#pragma once

#include <QDateTime>

#include <atomic>
#include <chrono>
#include <memory>

namespace tavlin {

/// Where real time and the wall clock come from. Readable from any thread.
class Clock {
 public:
  virtual ~Clock() = default;
  /// Seconds since the clock was made; never goes back.
  virtual double Elapsed() const = 0;
  /// Microseconds since 1970-01-01 00:00:00 UTC.
  virtual qint64 UnixMicroseconds() const = 0;
};

class SystemClock final : public Clock {
 public:
  double Elapsed() const override;
  qint64 UnixMicroseconds() const override;

 private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

/// A clock that moves only when it is told to.
class ManualClock final : public Clock {
 public:
  explicit ManualClock(const QDateTime& start) : start_(start.toMSecsSinceEpoch() * 1000) {}

  void Advance(double seconds) { elapsed_ += qRound64(seconds * 1e6); }
  double Elapsed() const override { return static_cast<double>(elapsed_) / 1e6; }
  qint64 UnixMicroseconds() const override { return start_ + elapsed_; }

 private:
  qint64 start_;
  std::atomic<qint64> elapsed_ = 0;
};

/// All the times that the client reads. Nothing asks the system directly, so that tests can run
/// minutes of play in milliseconds.
namespace Time {

/// Replaces the system clock until the next `ResetProcess`; `RealTime` restarts from 0.
void UseClock(std::shared_ptr<const Clock> clock);

/// Game time in seconds: the sum of all frame times. Main thread only, like the next two.
double GameTime();
/// The length of the current frame in seconds.
double DeltaTime();
qint64 FrameCount();

/// Seconds since the app started; runs on during a pause.
double RealTime();
QDateTime UtcNow();
qint64 UnixMilliseconds();
qint64 UnixMicroseconds();

}  // namespace Time
}  // namespace tavlin
