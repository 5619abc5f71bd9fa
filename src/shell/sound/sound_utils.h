#pragma once

namespace tavlin {

class UserPreferenceService;

/// The player's sound switches, which are off until they are switched on. They are read once, so
/// the first use must come after the preference store is registered.
class SoundUtils {
 public:
  static constexpr auto SoundEffectIsEnabledKey = "soundEffectIsEnableKey";
  static constexpr auto MusicIsEnabledKey = "musicIsEnableKey";

  SoundUtils();
  static SoundUtils& GetInstance();

  bool IsSoundEffectEnabled() const { return isSoundEffectEnabled_; }
  void SetIsSoundEffectEnabled(bool enabled);
  bool IsMusicEnabled() const { return isMusicEnabled_; }
  void SetIsMusicEnabled(bool enabled);

 private:
  UserPreferenceService* userPreferenceService_;
  bool isSoundEffectEnabled_ = false;
  bool isMusicEnabled_ = false;
};

}  // namespace tavlin
