/*
 * Keeps a list of sounds and moves their volumes frame by frame. A sound enters silent in
 * `AddAudioSource`, rises to its own full volume, and after `RemoveAudioSource` sinks to zero,
 * where its object is destroyed and its entry dropped. The volume is kept apart from the master
 * level, and the two are multiplied when the source is set.
 */
#include "shell/sound/sound_manager.h"

#include "engine/core/clock.h"
#include "engine/core/frame_loop.h"
#include "engine/core/wiring.h"
#include "platform/storage/key_value_store.h"

namespace tavlin {

SoundManager& SoundManager::GetInstance() {
  auto& instance = Global<WeakRef<SoundManager>>();
  // The reference is weak, so a manager whose object was destroyed is made anew.
  if (!instance) instance = AddComponent<SoundManager>(CreateObject("SoundManager"));
  return *instance;
}

SoundManager* SoundManager::Existing() { return Global<WeakRef<SoundManager>>(); }

void SoundManager::SetMasterLevel(double level) {
  masterLevel_ = level;
  for (const Sound& sound : sounds_) {
    // Sounds in a fade take up the new level in `Update`.
    if (sound.source && sound.fade == Fade::kNone) sound.source->SetVolume(level * sound.volume);
  }
  Wiring::Get<IKeyValueStore>().SetFloat(MASTER_LEVEL_PREF, static_cast<float>(level));
}

AudioSource* SoundManager::AddAudioSource(AudioSource* source, double appearDuring,
                                          double disappearDuring) {
  const auto same = std::ranges::find_if(sounds_, [source](const Sound& sound) {
    return sound.source && sound.source->clip == source->clip;
  });
  if (source->loop && source->playOnAwake && same != sounds_.end()) {
    Destroy(source->object());
    // A sound on its way out turns round and rises from the volume it has reached.
    if (same->fade == Fade::kOut) same->fade = Fade::kIn;
    return same->source;
  }

  // The source's own volume is the ceiling of the fade, so it is read before the source is muted.
  sounds_.push_back({source, 0, source->volume(), appearDuring, disappearDuring});
  SetParent(source->object(), object());
  source->SetVolume(0);
  return source;
}

void SoundManager::RemoveAudioSource(const AudioSource* source) {
  for (Sound& sound : sounds_) {
    if (sound.source == source) sound.fade = Fade::kOut;
  }
}

void SoundManager::Awake() {
  masterLevel_ = Wiring::Get<IKeyValueStore>().GetFloat(MASTER_LEVEL_PREF, 1);
}

void SoundManager::Update() {
  const double now = Time::RealTime();
  const double elapsed = now - std::exchange(lastRealTimeSinceStartup_, now);
  for (Sound& sound : sounds_) {
    if (!sound.source) continue;
    const auto step = [&](double duration) {
      // With a ceiling of 0.8 and a duration of 2 seconds, a frame of 0.5 seconds moves 0.2;
      // without a duration one step covers the whole range.
      return duration > 0 ? sound.maxVolume / duration * elapsed : sound.maxVolume;
    };
    // The ear follows a fade as closely as the eye follows a slide.
    if (sound.fade != Fade::kNone) FrameLoop::Instance().Wake();
    if (sound.fade == Fade::kIn && sound.source->isPlaying()) {
      sound.volume = std::min(sound.volume + step(sound.fadeInDuration), sound.maxVolume);
      if (sound.volume >= sound.maxVolume) sound.fade = Fade::kNone;
      sound.source->SetVolume(masterLevel_ * sound.volume);
    } else if (sound.fade == Fade::kOut) {
      sound.volume -= step(sound.fadeOutDuring);
      sound.source->SetVolume(masterLevel_ * sound.volume);
      if (sound.volume <= 0) Destroy(sound.source->object());
    }
  }
  std::erase_if(sounds_, [](const Sound& sound) { return !sound.source; });
}

}  // namespace tavlin
