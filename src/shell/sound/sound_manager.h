#pragma once

#include <vector>

#include "engine/audio/audio_source.h"

namespace tavlin {

/// Mixes the looping sounds: each fades in when it is added, and fades out and is destroyed when it
/// is removed. The fades run on real time.
class SoundManager : public Component {
 public:
  static constexpr auto MASTER_LEVEL_PREF = "SoundMasterLevel";

  static SoundManager& GetInstance();
  /// Null while there is none.
  static SoundManager* Existing();

  double masterLevel() const { return masterLevel_; }
  void SetMasterLevel(double level);

  /// Takes over the source's object and returns the source to use from now on: the one that is
  /// mixed already when this is a second loop of the same clip.
  AudioSource* AddAudioSource(AudioSource* source, double appearDuring, double disappearDuring);
  void RemoveAudioSource(const AudioSource* source);

 protected:
  void Awake() override;
  void Update() override;

 private:
  enum class Fade { kIn, kNone, kOut };

  struct Sound {
    WeakRef<AudioSource> source;
    /// Before the master level.
    double volume;
    double maxVolume;
    double fadeInDuration;
    double fadeOutDuring;
    Fade fade = Fade::kIn;
  };

  double masterLevel_ = 1;
  double lastRealTimeSinceStartup_ = 0;
  std::vector<Sound> sounds_;
};

}  // namespace tavlin
