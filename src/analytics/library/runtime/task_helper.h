#pragma once

#include <functional>
#include <stop_token>

#include "engine/core/routine.h"

/// The runners of the library's loops. Each waits in real time, runs a step at the end of a frame
/// and starts over, until `stop` is requested or `owner` is gone. Steps are counted from 1, and
/// delays are in milliseconds.
namespace tavlin::analytics::TaskHelper {

/// `Backoff` is for a step whose work failed and should not be tried again soon.
enum class TaskRhythmTarget { Fast, CruisingSpeed, Error, NotApplicable, Backoff };

/// The delays of a loop whose steps set its pace.
struct Rhythm {
  /// Moves a fifth of the way to the target's delay. `NotApplicable` takes the shortest at once.
  /// A first `Backoff` waits twice the shortest delay and each further one twice as long as the
  /// one before, up to `delayMaxOnBackoff`, also when other failures come between them: `backoff`
  /// keeps the last such delay until a `Fast` or `CruisingSpeed` step ends the run. The first
  /// other target after a `Backoff` takes its own delay at once.
  int Next(int delay, TaskRhythmTarget target, TaskRhythmTarget previous, int& backoff) const;

  int delayStart;
  int delayMin;
  int delayMid;
  int delayMaxOnError;
  int delayMaxOnBackoff;
};

using AsyncStep = std::function<Routine(int loopCount, std::stop_token stop)>;
/// `result` is `Error` until the step says otherwise.
using PacedStep = std::function<Routine(std::stop_token stop, TaskRhythmTarget& result)>;
using Step = std::function<void(int loopCount)>;

/// These two log an exception of a step and go on.
void RunLoopTask(const QObject* owner, int delay, std::stop_token stop, AsyncStep action);
void RunLoopTask(const QObject* owner, Rhythm rhythm, std::stop_token stop, PacedStep action);

/// An exception of a step ends this one. While `has_work` says no, the step would do nothing, so
/// the wait lets the frame loop rest; the step is still taken at the first frame after the delay.
void RunLoopTask(const QObject* owner, int delay, std::stop_token stop, Step action,
                 std::function<bool()> has_work = {});

}  // namespace tavlin::analytics::TaskHelper
