/*
 * Collects effect requests and starts them together in the next update, the latest first.
 */
#include "shell/sound/svc_sound.h"

#include "engine/scene/templates.h"
#include "shell/sound/sound_utils.h"

namespace tavlin {

void SvcSound::Play(AudioSource* source, double delayInSec) {
  if (!SoundUtils::GetInstance().IsSoundEffectEnabled() || !source || source->clip.isEmpty())
    return;
  Log::Info("SvcSound : Play" + source->clip);
  listToPlay_.push_back({source, delayInSec});
}

// The `On...` methods read this list, so it must exist before the first of them is called.
void SvcSound::OnStart() { soundList_ = Instantiate<SoundList>("prefabs/Sound"); }

void SvcSound::OnUpdate() {
  for (const auto& [source, delay] : listToPlay_ | std::views::reverse) {
    // The source may have been destroyed since the request.
    if (source) source->PlayDelayed(delay);
  }
  listToPlay_.clear();
}

}  // namespace tavlin
