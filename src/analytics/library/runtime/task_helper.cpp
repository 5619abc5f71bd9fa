/*
 * Runs steps in endless loops built from coroutines: each RunLoopTask overload hands a Loop
 * routine to StartRoutine, and the loop alternates between a Delay and one step. A stop request
 * ends the wait early, so each loop checks the token again before it takes the step. Asynchronous
 * steps run inside Guarded. The paced loop also asks Rhythm::Next for its following delay,
 * carrying the previous result and the back-off from turn to turn.
 */
#include "analytics/library/runtime/task_helper.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <utility>

#include "analytics/library/runtime/log_helper.h"
#include "engine/core/clock.h"
#include "engine/core/format.h"

namespace tavlin::analytics::TaskHelper {
namespace {

Wait Delay(int milliseconds, std::stop_token stop, std::function<bool()> has_work = {}) {
  // Half a microsecond, the clock's resolution, absorbs the rounding of the sum.
  const double end = Time::RealTime() + milliseconds / 1e3 - 5e-7;
  // The first function decides when the wait is over, and the second tells how many seconds are
  // left. Only the second asks has_work, so a lack of work changes the reported time to infinity
  // but not the moment at which the wait ends.
  return {
      Phase::kEndOfFrame,
      [end, stop = std::move(stop)] { return stop.stop_requested() || Time::RealTime() >= end; },
      [end, has_work = std::move(has_work)] {
        return !has_work || has_work() ? end - Time::RealTime()
                                       : std::numeric_limits<double>::infinity();
      }};
}

// Catches inside the coroutine, so that a failed step ends here and the calling loop goes on to
// its next delay.
Routine Guarded(Routine step) {
  try {
    co_await step;
  } catch (const std::exception&) {
    LogHelper::LogException(std::current_exception(), "RunLoopTask - uncaught exception");
  }
}

Routine Loop(int delay, std::stop_token stop, AsyncStep action) {
  for (int loopCount = 1; !stop.stop_requested(); ++loopCount) {
    co_await Delay(delay, stop);
    if (!stop.stop_requested()) co_await Guarded(action(loopCount, stop));
  }
}

Routine Loop(Rhythm rhythm, std::stop_token stop, PacedStep action) {
  auto previous = TaskRhythmTarget::CruisingSpeed;
  int backoff = 0;
  for (int delay = rhythm.delayStart; !stop.stop_requested();) {
    co_await Delay(delay, stop);
    // Set anew before each step, so a step that throws before it reports anything counts as an
    // Error and slows the loop.
    auto result = TaskRhythmTarget::Error;
    if (!stop.stop_requested()) co_await Guarded(action(stop, result));
    delay = rhythm.Next(delay, result, std::exchange(previous, result), backoff);
  }
}

Routine Loop(int delay, std::stop_token stop, Step action, std::function<bool()> has_work) {
  for (int loopCount = 1; !stop.stop_requested(); ++loopCount) {
    co_await Delay(delay, stop, has_work);
    if (!stop.stop_requested()) action(loopCount);
  }
}

int Approach(int delay, int target) {
  constexpr int kSteps = 5;
  const int distance = target - delay;
  // Integer division would turn a distance below five into no movement at all, and the target
  // would never be reached. From 1000 towards 2000 the delays are 1200, 1360 and so on; from 100
  // towards 97 it is 97 at once.
  return std::abs(distance) < kSteps ? target : delay + distance / kSteps;
}

}  // namespace

// A step that could not try, or whose file was bad, says nothing of the collector: only a step
// that went through ends a run of back-offs.
int Rhythm::Next(int delay, TaskRhythmTarget target, TaskRhythmTarget previous,
                 int& backoff) const {
  const bool backedOff = previous == TaskRhythmTarget::Backoff;
  switch (target) {
    case TaskRhythmTarget::Fast:
      backoff = 0;
      return backedOff ? delayMin : Approach(delay, delayMin);
    case TaskRhythmTarget::CruisingSpeed:
      backoff = 0;
      return backedOff ? delayMid : Approach(delay, delayMid);
    case TaskRhythmTarget::Error:
      return backedOff ? delayMaxOnError : Approach(delay, delayMaxOnError);
    case TaskRhythmTarget::NotApplicable:
      return delayMin;
    case TaskRhythmTarget::Backoff:
      // Doubling starts from the capped value, so it cannot grow without limit. With delayMin 500
      // and delayMaxOnBackoff 3000, the waits are 1000, 2000, 3000 and then 3000 again.
      backoff = std::min(2 * (backoff > 0 ? backoff : delayMin), delayMaxOnBackoff);
      return backoff;
  }
  throw Error("Argument out of range: target");
}

void RunLoopTask(const QObject* owner, int delay, std::stop_token stop, AsyncStep action) {
  StartRoutine(owner, Loop(delay, std::move(stop), std::move(action)));
}

void RunLoopTask(const QObject* owner, Rhythm rhythm, std::stop_token stop, PacedStep action) {
  StartRoutine(owner, Loop(rhythm, std::move(stop), std::move(action)));
}

void RunLoopTask(const QObject* owner, int delay, std::stop_token stop, Step action,
                 std::function<bool()> has_work) {
  StartRoutine(owner, Loop(delay, std::move(stop), std::move(action), std::move(has_work)));
}

}  // namespace tavlin::analytics::TaskHelper
