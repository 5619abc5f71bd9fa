/*
 * Serves frame times from the frame loop's own counters, and real and wall time from one
 * replaceable clock that a mutex guards.
 */
#include "engine/core/clock.h"

#include <mutex>

#include "engine/core/frame_loop.h"
#include "engine/core/global.h"

namespace tavlin {

double SystemClock::Elapsed() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

qint64 SystemClock::UnixMicroseconds() const {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::microseconds>(now).count();
}

namespace Time {
namespace {

std::mutex mutex;
std::shared_ptr<const Clock> current = std::make_shared<SystemClock>();
double origin = 0;

void Replace(std::shared_ptr<const Clock> clock) {
  const std::scoped_lock lock(mutex);
  // The origin is read before the move empties the pointer. A clock that already stands at 12.5 s
  // thus gives a real time of 12.5 - 12.5 = 0.
  origin = clock->Elapsed();
  current = std::move(clock);
}

}  // namespace

void UseClock(std::shared_ptr<const Clock> clock) {
  Replace(std::move(clock));
  // Every call queues another cleanup; running several at a reset merely installs a fresh system
  // clock again.
  AtReset([] { Replace(std::make_shared<SystemClock>()); });
}

double GameTime() { return FrameLoop::Instance().game_time(); }
double DeltaTime() { return FrameLoop::Instance().delta_time(); }
qint64 FrameCount() { return FrameLoop::Instance().frame_count(); }

double RealTime() {
  const std::scoped_lock lock(mutex);
  return current->Elapsed() - origin;
}

qint64 UnixMicroseconds() {
  const std::scoped_lock lock(mutex);
  return current->UnixMicroseconds();
}

// Integer division drops the remainder: 1999 microseconds give 1 millisecond.
qint64 UnixMilliseconds() { return UnixMicroseconds() / 1000; }
QDateTime UtcNow() { return QDateTime::fromMSecsSinceEpoch(UnixMilliseconds(), Qt::UTC); }

}  // namespace Time
}  // namespace tavlin
