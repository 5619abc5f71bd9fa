/*
 * Drives an `AnimStack` from the component's `Update`. Steps are added first, then `LaunchAnim`
 * activates the stack at once or after a countdown, and later updates advance it until it goes
 * idle, which fires `endCallback`. The frame loop is woken in each update that counts down or
 * plays.
 */
#include "shell/sequencer/anim_manager_behavior.h"

#include "engine/core/clock.h"
#include "engine/core/frame_loop.h"

namespace tavlin {

TAVLIN_QML_TYPE(AnimManagerBehavior)
TAVLIN_QML_TYPE(StackableAnimManagerBehaviour)

void AnimManagerBehavior::AddAnim(IStackableAnimation* anim, std::optional<double> speed) {
  if (!anim) return;
  if (speed) anim->SetSpeed(*speed);
  stack_.Add(anim);
}

void AnimManagerBehavior::AddCallback(std::function<void()> callback) {
  stack_.Add(std::make_unique<CallbackStackableAnimation>(std::move(callback)));
}

void AnimManagerBehavior::AddTemporization() {
  if (stack_.empty() || stack_.EndsWithTemporizer()) return;
  stack_.Add(std::make_unique<TemporizerAnimBehaviour>());
}

void AnimManagerBehavior::LaunchAnim(std::function<void()> onEnd, double delay) {
  endCallback.Clear();
  if (onEnd) endCallback.Add(this, std::move(onEnd));
  timeBeforeLaunch_ = delay;
  // Without a delay the first steps are played before this call returns.
  if (delay <= 0) stack_.Activate();
}

void AnimManagerBehavior::Stop() {
  // Cancels a launch that is still counting down, when the stack itself is idle.
  timeBeforeLaunch_ = 0;
  stack_.Stop();
}

void AnimManagerBehavior::SetSpeedFactor(double factor) {
  stack_.SetSpeedFactor(factor);
  speedFactor_ = factor;
}

void AnimManagerBehavior::Update() {
  if (timeBeforeLaunch_ > 0) {
    // A sequence that waits to begin is on its way all the same.
    FrameLoop::Instance().Wake();
    // The delay follows the speed factor: 1 second at factor 2 takes half a second, and at factor
    // 0 the countdown stands still.
    timeBeforeLaunch_ -= Time::DeltaTime() * speedFactor_;
    if (timeBeforeLaunch_ <= 0) stack_.Activate();
  } else if (stack_.activated()) {
    FrameLoop::Instance().Wake();
    stack_.Update();
    if (!stack_.activated()) endCallback();
  }
}

void StackableAnimManagerBehaviour::AddAnim(IStackableAnimation* anim,
                                            std::optional<double> speed) {
  // A speed given by the caller wins over the default.
  if (!speed && hasDefaultSpeed_) speed = defaultSpeed_;
  AnimManagerBehavior::AddAnim(anim, speed);
}

}  // namespace tavlin

#include "moc_anim_manager_behavior.cpp"
