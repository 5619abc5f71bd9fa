#include "engine/core/routine.h"

#include <cmath>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/global.h"
#include "engine/core/log.h"

namespace tavlin {
namespace detail {

struct RunningRoutine {
  RunningRoutine(const QObject* routine_owner, Routine started)
      : owner(routine_owner), routine(std::move(started)), waiting(routine.handle_) {
    routine.handle_.promise().running = this;
  }

  bool running() const { return !stopped && owner && !routine.handle_.done(); }

  void Resume() {
    std::exchange(waiting, {}).resume();
    if (routine.handle_.done()) Log::Guarded([this] { routine.await_resume(); });
  }

  WeakRef<const QObject> owner;
  Routine routine;
  /// The innermost routine, while it is suspended.
  std::coroutine_handle<> waiting;
  Phase phase = Phase::kRoutines;
  std::function<bool()> is_over;
  std::function<double()> seconds_left;
  bool stopped = false;
};

}  // namespace detail

namespace {

using detail::RunningRoutine;

// Frame times are summed as doubles, so six frames of 1/60 s must still count as 0.1 s.
constexpr double kTimeTolerance = 1e-6;

class Scheduler : public QObject {
 public:
  Scheduler() {
    for (const Phase phase : {Phase::kRoutines, Phase::kEndOfFrame}) {
      FrameLoop::Instance().EveryFrame(phase, this, [this, phase] { Step(phase); });
    }
    FrameLoop::Instance().OnShutdown.Add(this, [this] { std::exchange(routines, {}); });
    FrameLoop::Instance().OnRestDecision.Add(this, [this] { AskForFrames(); });
  }

  std::vector<std::shared_ptr<RunningRoutine>> routines;

 private:
  void Step(Phase phase) {
    // The copy also keeps ended routines until the list is whole again: their locals may start
    // more.
    const auto current = routines;
    for (const auto& routine : current) {
      if (!routine->running() || routine->phase != phase) continue;
      try {
        if (routine->is_over()) routine->Resume();
      } catch (const std::exception& exception) {
        Log::Exception(exception);
        routine->stopped = true;
      }
    }
    std::erase_if(routines, [](const auto& routine) { return !routine->running(); });
  }

  /// Once the frame is over, the waits of the routines tell the loop when it must tick again:
  /// also those of routines that started after their last step in the frame.
  void AskForFrames() const {
    FrameLoop& loop = FrameLoop::Instance();
    for (const auto& routine : routines) {
      if (!routine->running()) continue;
      if (!routine->seconds_left) return loop.Wake();
      if (const double left = routine->seconds_left(); std::isfinite(left)) loop.WakeWithin(left);
    }
  }
};

Routine WaitThenCall(double seconds, std::function<void()> action) {
  co_await Seconds(seconds);
  action();
}

Wait UntilTime(double (*now)(), double seconds) {
  const double end = now() + seconds - kTimeTolerance;
  return {
      Phase::kRoutines,
      [now, end, frame = Time::FrameCount()] { return Time::FrameCount() > frame && now() >= end; },
      [now, end] { return end - now(); }};
}

}  // namespace

bool RoutineHandle::running() const {
  const auto routine = routine_.lock();
  return routine && routine->running();
}

void RoutineHandle::Stop() {
  if (const auto routine = routine_.lock()) routine->stopped = true;
}

RoutineHandle StartRoutine(const QObject* owner, Routine routine) {
  if (!IsAlive(owner)) return {};
  const auto running = std::make_shared<RunningRoutine>(owner, std::move(routine));
  Global<Scheduler>().routines.push_back(running);
  running->Resume();
  // One that starts in a frame is asked for when that frame ends; one that starts between frames
  // must be seen by the next, whatever rest has been decided.
  if (running->running() && !FrameLoop::Instance().in_frame()) FrameLoop::Instance().Wake();
  return RoutineHandle(running);
}

void StopRoutines(const QObject* owner) {
  for (const auto& routine : Global<Scheduler>().routines) {
    if (routine->owner == owner) routine->stopped = true;
  }
}

RoutineHandle CallAfter(const QObject* owner, double seconds, std::function<void()> action) {
  return StartRoutine(owner, WaitThenCall(seconds, std::move(action)));
}

void Wait::await_suspend(Routine::Handle waiting) {
  RunningRoutine& running = *waiting.promise().running;
  running.waiting = waiting;
  running.phase = phase_;
  running.is_over = std::move(is_over_);
  running.seconds_left = std::move(seconds_left_);
}

Wait NextFrame() { return Frames(1); }

Wait Frames(int count) {
  return {Phase::kRoutines,
          [end = Time::FrameCount() + count] { return Time::FrameCount() >= end; }};
}

Wait Seconds(double game_seconds) { return UntilTime(Time::GameTime, game_seconds); }
Wait RealSeconds(double real_seconds) { return UntilTime(Time::RealTime, real_seconds); }

Wait EndOfFrame() {
  return {Phase::kEndOfFrame, [] { return true; }};
}

Wait Until(std::function<bool()> condition) {
  return {Phase::kRoutines, [frame = Time::FrameCount(), condition = std::move(condition)] {
            return Time::FrameCount() > frame && condition();
          }};
}

}  // namespace tavlin
