#include "engine/core/frame_loop.h"

#include <utility>

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/tasks.h"

namespace tavlin {

FrameLoop& FrameLoop::Instance() { return Global<FrameLoop>(); }

void FrameLoop::Tick(double delta_time) {
  delta_time_ = delta_time;
  game_time_ += delta_time;
  ++frame_count_;

  RunMainThreadTasks();
  HooksOf(Phase::kInput)();
  HooksOf(Phase::kStart)();
  for (since_fixed_step_ += delta_time; since_fixed_step_ >= fixed_step_ - 1e-9;) {
    since_fixed_step_ -= fixed_step_;
    HooksOf(Phase::kFixedUpdate)();
  }
  for (const Phase phase : {Phase::kUpdate, Phase::kRoutines, Phase::kAnimators, Phase::kLateUpdate,
                            Phase::kEndOfFrame}) {
    HooksOf(phase)();
  }
  FreeDeadObjects();
}

void FrameLoop::EveryFrame(Phase phase, const QObject* owner, std::function<void()> hook) {
  HooksOf(phase).Add(owner, [hook = std::move(hook)] { Log::Guarded(hook); });
}

void FrameLoop::SetPaused(bool paused) {
  if (std::exchange(paused_, paused) != paused) Log::Guarded([&] { OnPause(paused); });
}

void FrameLoop::SetFocused(bool focused) {
  if (std::exchange(focused_, focused) != focused) Log::Guarded([&] { OnFocus(focused); });
}

}  // namespace tavlin
