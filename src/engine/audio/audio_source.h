#pragma once

#include <memory>

#include "engine/scene/component.h"

class QSoundEffect;

namespace tavlin {

/// Plays one clip of assets/sounds. Whether it is playing follows the clock and the clip's length,
/// so the game behaves alike with and without a sound device.
class AudioSource : public Component {
  Q_OBJECT
  /// The file's name without ".wav".
  Q_PROPERTY(QString clip MEMBER clip)
  Q_PROPERTY(double volume READ volume WRITE SetVolume)
  Q_PROPERTY(bool loop MEMBER loop)
  Q_PROPERTY(bool playOnAwake MEMBER playOnAwake)

 public:
  AudioSource();
  ~AudioSource() override;

  /// Sources are silent until the program calls this; tests never do.
  static void UseSoundDevice();

  void Play();
  void PlayDelayed(double seconds);
  void Stop();
  /// True during the delay too.
  bool isPlaying() const;

  double volume() const { return volume_; }
  void SetVolume(double volume);

  QString clip;
  bool loop = false;
  bool playOnAwake = false;

 protected:
  void OnEnable() override;
  void OnDisable() override { Stop(); }

 private:
  void Sound();

  double volume_ = 1;
  double ends_at_ = 0;
  RoutineHandle delay_;
  std::unique_ptr<QSoundEffect> effect_;
};

}  // namespace tavlin
