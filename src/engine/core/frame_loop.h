#pragma once

#include <QObject>

#include <array>
#include <functional>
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
/// the program ticks it from a timer and a test by hand.
class FrameLoop {
 public:
  static FrameLoop& Instance();

  /// Runs one frame that lasts `delta_time` seconds of game time.
  void Tick(double delta_time);

  /// Calls `hook` in that phase of every frame for as long as `owner` lives. An exception is
  /// logged and ends that call only.
  void EveryFrame(Phase phase, const QObject* owner, std::function<void()> hook);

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
};

}  // namespace tavlin
