#pragma once

#include <QObject>

#include <array>
#include <atomic>
#include <functional>
#include <limits>
#include <mutex>
#include <vector>

#include "engine/core/event.h"

namespace tavlin {

/// The parts of a frame, in the order in which they run.
enum class Phase {
  kInput,        ///< Pointer and key events, finished transfers, results of workers.
  kStart,        ///< The start hook of components that have not had one.
  kFixedUpdate,  ///< Once for each whole fixed step that has passed.
  kUpdate,
  kRoutines,  ///< Routines and tweens.
  kAnimators,
  kLateUpdate,
  kEndOfFrame,  ///< Routines that wait for the end of the frame. Dead objects are freed next.
};

/// Runs the frames and announces the application's pause, focus and end. It does not pace itself:
/// the program ticks it from a timer and a test by hand. It does say how soon the next frame is
/// needed: while nothing moves, the program may tick it seldom.
class FrameLoop {
 public:
  FrameLoop();
  ~FrameLoop();
  static FrameLoop& Instance();

  /// Runs one frame that lasts `delta_time` seconds of game time.
  void Tick(double delta_time);

  /// Calls `hook` in that phase of every frame for as long as `owner` lives. An exception is
  /// logged and ends that call only.
  void EveryFrame(Phase phase, const QObject* owner, std::function<void()> hook);

  bool in_frame() const { return in_frame_; }
  double game_time() const { return game_time_; }
  double delta_time() const { return delta_time_; }
  qint64 frame_count() const { return frame_count_; }

  double fixed_step() const { return fixed_step_; }
  void SetFixedStep(double seconds) { fixed_step_ = seconds; }
  int target_frame_rate() const { return target_frame_rate_; }
  void SetTargetFrameRate(int frames_per_second) { target_frame_rate_ = frames_per_second; }

  /// Pause is the window being minimised, never a mere loss of focus.
  bool paused() const { return paused_; }
  void SetPaused(bool paused);
  void SetFocused(bool focused);

  /// Asks for frames at the full rate. Whatever moves asks in every frame, and whatever arrives
  /// between frames (input, a reply, a worker's result) asks at once. Callable from any thread.
  void Wake();
  /// Lets the loop rest no longer than `seconds` of real time from now: for a timer that falls due.
  void WakeWithin(double seconds);
  /// Seconds of real time that the program may wait before the next frame: one frame at the target
  /// rate while anything moves or has moved just now; while nothing does, until just after the wall
  /// clock's next whole second, or less if a timer falls due sooner. Once it says more than a
  /// frame, `waker` is called, from any thread, at the first `Wake`.
  double TimeToNextFrame();
  void SetWaker(std::function<void()> waker);
  /// Raised by `TimeToNextFrame` before it decides, so after the whole frame, frees included:
  /// whatever waits for a frame or a time asks for it here, however late in the frame it began.
  Event<> OnRestDecision;
  /// How far into a second a rest ends. Even at rest, the fixed step and the update hooks therefore
  /// run once a second.
  static constexpr double kPastTheSecond = 0.002;
  /// How long the loop goes on at the full rate after the last thing that asked for frames.
  static constexpr double kWakefulness = 0.1;

  /// Ends the application after the current frame.
  void Quit() { quit_requested_ = true; }
  bool quit_requested() const { return quit_requested_; }

  Event<bool> OnPause;
  Event<bool> OnFocus;
  /// The application is ending and everything still works: the moment to save.
  Event<> OnQuit;
  /// Raised by `ResetProcess` before any global is destroyed: the scene goes down here.
  Event<> OnShutdown;

 private:
  Event<>& HooksOf(Phase phase) { return hooks_.at(static_cast<size_t>(phase)); }

  std::array<Event<>, static_cast<size_t>(Phase::kEndOfFrame) + 1> hooks_;
  double game_time_ = 0;
  double delta_time_ = 0;
  qint64 frame_count_ = 0;
  double fixed_step_ = 0.02;
  double since_fixed_step_ = 0;
  int target_frame_rate_ = 60;
  bool paused_ = false;
  bool focused_ = true;
  bool quit_requested_ = false;
  bool in_frame_ = false;

  std::atomic<bool> wanted_ = true;
  std::atomic<bool> resting_ = false;
  double wanted_at_ = 0;
  double due_in_ = std::numeric_limits<double>::infinity();
  std::mutex waker_mutex_;
  std::function<void()> waker_;
};

}  // namespace tavlin
