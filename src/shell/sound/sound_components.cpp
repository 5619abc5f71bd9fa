/*
 * Passes registered sources to `SoundManager` and single effects to `SvcSound`.
 */
#include "shell/sound/sound_components.h"

#include "shell/sound/sound_manager.h"
#include "shell/sound/svc_sound.h"

namespace tavlin {

TAVLIN_QML_TYPE(SoundRegister)
TAVLIN_QML_TYPE(SoundBehavior)
TAVLIN_QML_TYPE(SoundHelper)

void SoundRegister::Stop() {
  // A component destroyed after the manager must not create a new one just to remove its source.
  if (SoundManager* manager = SoundManager::Existing()) manager->RemoveAudioSource(source_);
}

void SoundRegister::Awake() {
  // For a second loop of one clip this may be the source already mixed, the given one being
  // destroyed.
  source_ = SoundManager::GetInstance().AddAudioSource(source_, appearDuring_, disappearDuring_);
}

void SoundBehavior::OnEnable() { SvcSound::Instance().Play(source_); }

void SoundHelper::PlayClickSound() { SvcSound::Instance().OnClick(); }
void SoundHelper::PlayPopupButtonClickSound() { SvcSound::Instance().OnPopupButtonClick(); }
void SoundHelper::Play(AudioSource* source) { SvcSound::Instance().Play(source); }

}  // namespace tavlin

#include "moc_sound_components.cpp"
