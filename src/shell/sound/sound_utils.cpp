/*
 * Holds the two sound switches in memory and writes each change through to the preference store.
 */
#include "shell/sound/sound_utils.h"

#include "engine/core/global.h"
#include "foundation/preferences/user_preference_service.h"

namespace tavlin {

SoundUtils::SoundUtils()
    : userPreferenceService_(ServiceRepository::TryGetService<UserPreferenceService>()) {
  // The service is looked up in this constructor only. Without it both switches start off, and a
  // change lasts no longer than this object.
  if (!userPreferenceService_) return;
  isSoundEffectEnabled_ = userPreferenceService_->LoadBoolValue(SoundEffectIsEnabledKey);
  isMusicEnabled_ = userPreferenceService_->LoadBoolValue(MusicIsEnabledKey);
}

SoundUtils& SoundUtils::GetInstance() { return Global<SoundUtils>(); }

void SoundUtils::SetIsSoundEffectEnabled(bool enabled) {
  isSoundEffectEnabled_ = enabled;
  if (userPreferenceService_)
    userPreferenceService_->SaveBoolValue(SoundEffectIsEnabledKey, enabled);
}

void SoundUtils::SetIsMusicEnabled(bool enabled) {
  isMusicEnabled_ = enabled;
  if (userPreferenceService_) userPreferenceService_->SaveBoolValue(MusicIsEnabledKey, enabled);
}

}  // namespace tavlin
