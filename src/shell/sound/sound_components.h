#pragma once

#include "engine/audio/audio_source.h"

// The small components through which templates make sound.

namespace tavlin {

/// Keeps a looping source, which needs an object of its own, in the mix for as long as it lives.
class SoundRegister : public Component {
  Q_OBJECT
  Q_PROPERTY(tavlin::AudioSource* source MEMBER source_)
  Q_PROPERTY(double appearDuring MEMBER appearDuring_)
  Q_PROPERTY(double disappearDuring MEMBER disappearDuring_)

 public:
  Q_INVOKABLE void Stop();

 protected:
  void Awake() override;
  void OnDestroy() override { Stop(); }

 private:
  AudioSource* source_ = nullptr;
  double appearDuring_ = 0;
  double disappearDuring_ = 0;
};

/// Plays its source each time that it is enabled.
class SoundBehavior : public Component {
  Q_OBJECT
  Q_PROPERTY(tavlin::AudioSource* source MEMBER source_)

 protected:
  void OnEnable() override;

 private:
  AudioSource* source_ = nullptr;
};

/// For a template's buttons.
class SoundHelper : public Component {
  Q_OBJECT

 public:
  Q_INVOKABLE void PlayClickSound();
  Q_INVOKABLE void PlayPopupButtonClickSound();
  Q_INVOKABLE void Play(tavlin::AudioSource* source);
};

}  // namespace tavlin
