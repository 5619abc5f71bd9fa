/*
 * Runs the phases of a frame in a fixed order and then works out how long the program may wait
 * before the next one. Wishes for frames reach that decision through `wanted_` and `due_in_`,
 * which it consumes, so whatever still waits must ask again each time. The atomics and the waker's
 * mutex let other threads end a rest.
 */
#include "engine/core/frame_loop.h"

#include <algorithm>
#include <utility>

#include "engine/core/clock.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/tasks.h"

namespace tavlin {

// A worker's result is input like any other.
FrameLoop::FrameLoop() {
  SetOnPost([this] { Wake(); });
}

FrameLoop::~FrameLoop() { SetOnPost({}); }

FrameLoop& FrameLoop::Instance() { return Global<FrameLoop>(); }

void FrameLoop::Tick(double delta_time) {
  delta_time_ = delta_time;
  game_time_ += delta_time;
  ++frame_count_;
  in_frame_ = true;

  RunMainThreadTasks();
  HooksOf(Phase::kInput)();
  HooksOf(Phase::kStart)();
  // Time left over carries into the next frame: with a step of 0.02, a frame of 0.05 runs two
  // steps and keeps 0.01. The tolerance lets a sum that rounding left just short of a step still
  // count.
  for (since_fixed_step_ += delta_time; since_fixed_step_ >= fixed_step_ - 1e-9;) {
    since_fixed_step_ -= fixed_step_;
    HooksOf(Phase::kFixedUpdate)();
  }
  for (const Phase phase : {Phase::kUpdate, Phase::kRoutines, Phase::kAnimators, Phase::kLateUpdate,
                            Phase::kEndOfFrame}) {
    HooksOf(phase)();
  }
  FreeDeadObjects();
  in_frame_ = false;
}

void FrameLoop::EveryFrame(Phase phase, const QObject* owner, std::function<void()> hook) {
  HooksOf(phase).Add(owner, [hook = std::move(hook)] { Log::Guarded(hook); });
}

void FrameLoop::Wake() {
  wanted_ = true;
  // Only the first wake of a rest gets past this. `wanted_` must be set before it, since the loop
  // sets `resting_` first and then reads `wanted_`: whichever side comes second sees the other.
  if (!resting_.exchange(false)) return;
  const std::scoped_lock lock(waker_mutex_);
  // Called with the mutex held, so a waker must not call `SetWaker`.
  if (waker_) waker_();
}

void FrameLoop::WakeWithin(double seconds) { due_in_ = std::min(due_in_, seconds); }

double FrameLoop::TimeToNextFrame() {
  Log::Guarded([this] { OnRestDecision(); });
  const double now = Time::RealTime();
  const double frame = 1.0 / target_frame_rate_;
  if (wanted_.exchange(false)) wanted_at_ = now;
  const double due_in = std::exchange(due_in_, std::numeric_limits<double>::infinity());
  if (now - wanted_at_ < kWakefulness) return frame;

  // Clocks on screen count whole seconds, so a rest ends just after one begins, and none is
  // skipped.
  const double into_second =
      static_cast<double>(Time::UnixMicroseconds() % 1'000'000) / 1e6 - kPastTheSecond;
  // At 0.300 into a second, `into_second` is 0.298 and the rest 0.702, which ends at 1.002.
  const double rest = std::max(frame, std::min(due_in, 1 - into_second));
  if (rest <= frame) return frame;
  // A wish that comes between the first look and this one finds the loop resting, and wakes it.
  resting_ = true;
  if (wanted_) {
    resting_ = false;
    return frame;
  }
  return rest;
}

void FrameLoop::SetWaker(std::function<void()> waker) {
  const std::scoped_lock lock(waker_mutex_);
  waker_ = std::move(waker);
  resting_ = false;
}

void FrameLoop::SetPaused(bool paused) {
  if (std::exchange(paused_, paused) != paused) Log::Guarded([&] { OnPause(paused); });
}

void FrameLoop::SetFocused(bool focused) {
  if (std::exchange(focused_, focused) != focused) Log::Guarded([&] { OnFocus(focused); });
}

}  // namespace tavlin
