/*
 * Plays the steps between two cursors: `top_` moves ahead as steps are started, `bottom_` follows
 * as they finish, and the sequence ends when both reach the size. For A, barrier, C, activation
 * starts A and the barrier; C starts in the update that finds A finished.
 */
#include "shell/sequencer/anim_stack.h"

#include "engine/core/log.h"

namespace tavlin {

void AnimStack::Add(IStackableAnimation* anim) {
  // The cast throws `std::bad_cast` for a step that is no `QObject`.
  items_.push_back({anim, &dynamic_cast<QObject&>(*anim)});
}

void AnimStack::Add(std::unique_ptr<IStackableAnimation> anim) {
  Add(anim.get());
  items_.back().owned = std::move(anim);
}

bool AnimStack::EndsWithTemporizer() const {
  const IStackableAnimation* last = At(size() - 1);
  return last && last->isTemporizer();
}

void AnimStack::Activate() {
  if (activated()) return Log::Warning("try to activate activated stack");
  bottom_ = top_ = 0;
  PlayCurrent();
  PlayPlayableAnim();
}

void AnimStack::Stop() {
  for (int index = bottom_; index <= top_; ++index) {
    if (IStackableAnimation* anim = At(index)) anim->Stop();
  }
  items_.clear();
  bottom_ = top_ = -1;
}

void AnimStack::Update() {
  if (!activated()) return;
  StopStopableAnim();
  PlayPlayableAnim();
  // An empty sequence ends here in its first update, since both cursors are already 0. At factor 0
  // the end is held back.
  if (speedFactor_ > 0 && bottom_ == size() && bottom_ == top_) Stop();
}

void AnimStack::SetSpeedFactor(double factor) {
  for (int index = size() - 1; index >= 0; --index) {
    if (IStackableAnimation* anim = At(index)) anim->SetSpeedFactor(factor);
  }
  speedFactor_ = factor;
}

IStackableAnimation* AnimStack::At(int index) const {
  return index >= 0 && index < size() && items_[index].life ? items_[index].anim : nullptr;
}

void AnimStack::PlayCurrent() {
  if (!At(top_)) return;
  // A copy, since a callback may stop the stack that owns it.
  const Item item = items_[top_];
  item.anim->SetSpeedFactor(speedFactor_);
  item.anim->Play();
}

void AnimStack::PlayPlayableAnim() {
  // Asked again after each step, as a callback played by `PlayCurrent` may have stopped the stack.
  while (activated() && top_ < size()) {
    const IStackableAnimation* top = At(top_);
    if (top && (top->isExclusiveAndActive() || (top->isTemporizer() && top_ != bottom_))) return;
    ++top_;
    PlayCurrent();
  }
}

void AnimStack::StopStopableAnim() {
  while (bottom_ < size()) {
    IStackableAnimation* bottom = At(bottom_);
    if (bottom && bottom->playing()) return;
    if (bottom) bottom->OnFinished();
    // `OnFinished` may stop the stack too; incrementing the -1 that this leaves would make it look
    // activated.
    if (!activated() || ++bottom_ >= top_) return;
  }
}

}  // namespace tavlin
