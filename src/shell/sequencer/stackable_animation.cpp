/*
 * Runs a callback step through `Log::Guarded`, and skips the empty callback that a plain barrier
 * carries.
 */
#include "shell/sequencer/stackable_animation.h"

#include "engine/core/log.h"

namespace tavlin {

void CallbackStackableAnimation::Play() {
  if (callback_) Log::Guarded(callback_);
}

void TemporizerAnimBehaviour::SetSpeed(double) { Log::Warning("Cannot change speed on Temporize"); }

}  // namespace tavlin
