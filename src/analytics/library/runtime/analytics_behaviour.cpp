/*
 * Does the library's work in the frame loop: while enabled, each frame writes the lines that
 * workers have queued, and raises the activity event once a full period has passed since the last
 * report. Quitting disables it, and shutdown then waits for the workers and writes their last
 * lines.
 */
#include "analytics/library/runtime/analytics_behaviour.h"

#include "engine/core/clock.h"
#include "engine/core/frame_loop.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/tasks.h"

namespace tavlin::analytics {

AnalyticsBehaviour& AnalyticsBehaviour::GetInstance() { return Global<AnalyticsBehaviour>(); }

AnalyticsBehaviour::AnalyticsBehaviour()
    : logMessages_([](const QString& line) { Log::Info(line); }),
      logWarningMessages_([](const QString& line) { Log::Warning(line); }),
      logErrorMessages_([](const QString& line) { Log::Error(line); }),
      logExceptionMessages_([](const auto& failure) {
        Log::Error(failure.second);
        // An exception pointer can only be read by throwing it again, which is done inside the
        // guard, after the text is logged.
        Log::Guarded([&] { std::rethrow_exception(failure.first); });
      }) {
  setObjectName("KestraAnalytics");
  FrameLoop& loop = FrameLoop::Instance();
  loop.EveryFrame(Phase::kUpdate, this, [this] { Update(); });
  loop.OnPause.Add(this, [this](bool paused) { OnApplicationPaused(paused); });
  loop.OnQuit.Add(this, [this] { SetEnabled(false); });
  loop.OnShutdown.Add(this, &AnalyticsBehaviour::Shutdown);
}

void AnalyticsBehaviour::ReportUserActivity() { time_ = Time::RealTime(); }

void AnalyticsBehaviour::SetEnabled(bool enabled) {
  // The exchange yields the former state, so the events fire only on a change: a quit followed by
  // the shutdown raises OnDisabled once.
  if (std::exchange(enabled_, enabled) != enabled) (enabled ? OnEnabled : OnDisabled)();
}

void AnalyticsBehaviour::Update() {
  // While disabled, queued lines stay in memory until it is enabled again or shut down.
  if (!enabled_) return;
  WriteQueuedLines();
  // The time starts at the lowest float, so the first enabled frame reports at once.
  if (Time::RealTime() > time_ + userActivityMinDuration_) {
    ReportUserActivity();
    OnUserActivityReport();
  }
}

void AnalyticsBehaviour::WriteQueuedLines() {
  logMessages_.Log();
  logWarningMessages_.Log();
  logErrorMessages_.Log();
  logExceptionMessages_.Log();
}

void AnalyticsBehaviour::Shutdown() {
  SetEnabled(false);
  WaitForWorkers();
  // Update no longer writes once disabled, so lines logged by workers during the wait go out here.
  WriteQueuedLines();
}

}  // namespace tavlin::analytics
