#pragma once

#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "support/printers.h"

namespace tavlin::test {

/// A fresh process for one test: reset globals, a manual clock, seeded chance, an empty folder and
/// a captured log. A warning from Qt or QML fails the test, and so does an exception that reaches
/// the frame loop. TAVLIN_TEST_LOG=1 echoes the log; a failing test prints its end in any case.
class Sandbox {
 public:
  static constexpr double kFrame = 1.0 / 60;

  Sandbox();
  virtual ~Sandbox();

  /// Resets the process as a relaunch would. The folder and the wall clock carry on.
  void ResetGlobals();

  /// Runs frames of `frame_time` seconds. Work handed to workers ends within its frame.
  void Step(int frames = 1, double frame_time = kFrame);
  /// Runs frames for that long; use longer frames to cross minutes quickly.
  void Advance(double seconds, double frame_time = kFrame);
  /// Runs frames for that long, and returns how long the program could then wait for the next.
  double RestAfter(double seconds);
  /// Runs frames until `condition` holds, for `timeout` seconds at most.
  [[nodiscard]] bool AdvanceUntil(const std::function<bool()>& condition, double timeout = 20);

  ManualClock& clock() { return *clock_; }
  QString folder() const { return folder_.path(); }

  /// The lines logged so far at `level` or above.
  QStringList LogLines(Log::Level level = Log::Level::kInfo) const;
  /// Whether a line contains `text`.
  bool Logged(const QString& text) const;
  void ClearLog();
  /// For tests that make a hook throw on purpose.
  void AllowExceptions() { exceptions_allowed_ = true; }

 protected:
  /// Runs after each frame.
  virtual void AfterFrame() {}

 private:
  void Record(Log::Level level, const QString& line);

  QTemporaryDir folder_;
  std::shared_ptr<ManualClock> clock_;
  quint32 launches_ = 0;
  mutable std::mutex log_mutex_;
  std::vector<std::pair<Log::Level, QString>> log_;
  bool exceptions_allowed_ = false;
};

}  // namespace tavlin::test
