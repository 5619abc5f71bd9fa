/*
 * Gives a test a process in a known state, with a manual clock, a fixed random seed and a log that
 * is watched for trouble. Advance, RestAfter and AdvanceUntil all move time through Step, frame by
 * frame. Qt warnings and unexpected exceptions in the log fail the test, even if it checks for
 * neither.
 */
#include "support/sandbox.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <iostream>

#include "engine/core/frame_loop.h"
#include "engine/core/global.h"
#include "engine/core/random.h"
#include "engine/core/tasks.h"

namespace tavlin::test {
namespace {

constexpr int kLinesShownOnFailure = 40;

void FailOnWarning(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtDebugMsg || type == QtInfoMsg) return Log::Info(message);
  // The off-screen platform says this of every window with a minimum size.
  if (message.startsWith("This plugin does not support")) return;
  ADD_FAILURE() << "Qt warning: " << message;
}

}  // namespace

Sandbox::Sandbox()
    : clock_(std::make_shared<ManualClock>(QDateTime({2026, 3, 4}, {12, 0}, Qt::UTC))) {
  // The sink and the handler are installed before the reset, so that complaints during the reset
  // are caught as well.
  Log::SetSink([this](Log::Level level, const QString& line) { Record(level, line); });
  qInstallMessageHandler(FailOnWarning);
  ResetGlobals();
}

Sandbox::~Sandbox() {
  // The reset runs while the sink and the handler are still in place, so trouble during the
  // teardown also counts and appears in the lines printed below.
  ResetProcess();
  qInstallMessageHandler(nullptr);
  Log::SetSink({});
  if (testing::Test::HasFailure()) {
    const QStringList lines = LogLines();
    std::cerr << "The log ended with:\n"
              << lines.last(std::min<qsizetype>(lines.size(), kLinesShownOnFailure)).join('\n')
              << '\n';
  }
}

void Sandbox::ResetGlobals() {
  ResetProcess();
  Time::UseClock(clock_);
  // Each reset takes the next seed, so launches within a test differ while every run of the test
  // repeats them.
  Random::Seed(++launches_);
}

void Sandbox::Step(int frames, double frame_time) {
  for (int frame = 0; frame < frames; ++frame) {
    // The clock moves first, so that the frame sees its own time. Waiting for the workers then
    // keeps their speed from deciding in which frame their work is done.
    clock_->Advance(frame_time);
    FrameLoop::Instance().Tick(frame_time);
    WaitForWorkers();
    AfterFrame();
  }
}

void Sandbox::Advance(double seconds, double frame_time) {
  // A quotient that rounding leaves a hair above 15 must not cost a 16th frame. A true remainder
  // still rounds up: 0.25 seconds in frames of 0.1 make 3.
  Step(static_cast<int>(std::ceil(seconds / frame_time - 1e-6)), frame_time);
}

double Sandbox::RestAfter(double seconds) {
  double rest = 0;
  for (double ran = 0; ran < seconds - 1e-9; ran += kFrame) {
    Step();
    rest = FrameLoop::Instance().TimeToNextFrame();
  }
  return rest;
}

bool Sandbox::AdvanceUntil(const std::function<bool()>& condition, double timeout) {
  // The condition is tested before the first step, so one that already holds costs no frame. The
  // timeout counts simulated seconds, not real ones.
  for (double waited = 0; !condition(); waited += kFrame) {
    if (waited >= timeout) return false;
    Step();
  }
  return true;
}

QStringList Sandbox::LogLines(Log::Level level) const {
  const std::scoped_lock lock(log_mutex_);
  QStringList lines;
  for (const auto& [line_level, line] : log_) {
    if (line_level >= level) lines << line;
  }
  return lines;
}

bool Sandbox::Logged(const QString& text) const { return !LogLines().filter(text).isEmpty(); }

void Sandbox::ClearLog() {
  const std::scoped_lock lock(log_mutex_);
  log_.clear();
}

void Sandbox::Record(Log::Level level, const QString& line) {
  static const bool echo = qEnvironmentVariableIsSet("TAVLIN_TEST_LOG");
  if (echo) std::cerr << line << '\n';
  // Analytics log an exception whenever a test leaves their collector unanswered.
  const bool expected = exceptions_allowed_ || line.startsWith("Exception: Upload failed");
  if (!expected && line.startsWith("Exception: ")) ADD_FAILURE() << line;
  // Lines may come from worker threads, so the list is touched only under the lock, and LogLines
  // hands out a copy.
  const std::scoped_lock lock(log_mutex_);
  log_.emplace_back(level, line);
}

}  // namespace tavlin::test
