/*
 * Drives an animator as one step of a sequence. `Play` launches the queued triggers, then
 * `LateUpdate` watches the layers until all have finished. Exclusivity is tracked separately, so
 * later steps may start earlier.
 */
#include "shell/sequencer/anim_behavior.h"

#include "engine/animation/animator.h"

namespace tavlin {
namespace {

// Layers 32 apart share a bit: 33 uses the same one as 1.
quint32 BitOf(int layer) { return 1U << (layer % 32); }

}  // namespace

TAVLIN_QML_TYPE(AnimBehavior)
TAVLIN_QML_TYPE(DestroyableAnimBehavior)

void AnimBehavior::AddExclusivity(int layer) {
  if (exclusive) exclusiveLayers_ |= BitOf(layer);
}

void AnimBehavior::FreeExclusivity(int layer) {
  if (exclusiveLayers_ == 0) return;
  stillExclusive_ = false;
  exclusiveLayers_ &= ~BitOf(layer);
}

void AnimBehavior::Play() {
  Animator* anim = animator();
  const QStringList triggers = std::exchange(triggersToLaunch_, {});
  for (const QString& trigger : triggers) anim->SetTrigger(trigger);
  exclusiveLayers_ = 0;
  anim->Evaluate(0);
  ApplySpeed();
  // With no trigger queued, the step counts as finished at once.
  activated_ = !triggers.isEmpty();
  stillExclusive_ = exclusive;
}

void AnimBehavior::SetSpeed(double speed) {
  speed_ = speed;
  ApplySpeed();
}

void AnimBehavior::SetSpeedFactor(double factor) {
  speedFactor_ = factor;
  ApplySpeed();
}

void AnimBehavior::LateUpdate() {
  if (!activated_) return;
  Animator* anim = animator();
  // Once false, it stays so until the next `Play`.
  activated_ = std::ranges::any_of(std::views::iota(0, anim->LayerCount()), [anim](int layer) {
    return anim->CurrentState(layer).tag != "FinishState";
  });
}

Animator* AnimBehavior::animator() const { return GetComponent<Animator>(); }

void AnimBehavior::ApplySpeed() {
  if (Animator* anim = animator()) anim->SetSpeed(speed_ * speedFactor_);
}

void DestroyableAnimBehavior::OnFinished() {
  // Resets the speed while the animator still exists.
  AnimBehavior::OnFinished();
  Destroy(object());
}

}  // namespace tavlin

#include "moc_anim_behavior.cpp"
