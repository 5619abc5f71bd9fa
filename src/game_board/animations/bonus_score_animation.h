#pragma once

#include "engine/audio/audio_source.h"
#include "shell/sequencer/anim_behavior.h"

namespace tavlin {

class LetterBuilder;

/// A point or a star that leaves a tile. With a destination, its clip steers it there by `speedX`
/// and `speedY`. It destroys itself once it has played and its sound has ended.
class BonusScoreAnimation : public DestroyableAnimBehavior {
  Q_OBJECT
  Q_PROPERTY(tavlin::AudioSource* sound MEMBER sound_)
  Q_PROPERTY(double speedX MEMBER speedX_)
  Q_PROPERTY(double speedY MEMBER speedY_)
  /// What is seen of it, when it can be hidden.
  Q_PROPERTY(QQuickItem* figure MEMBER figure_)

 public:
  void SetLetter(const LetterBuilder* letter, SceneObject* dest);
  /// It plays unseen, for its sound.
  void HideFigure() { SetActive(figure_, false); }
  void Play() override;
  void OnFinished() override { animFinished_ = true; }
  Q_INVOKABLE void ConfirmFinished() { DestroyableAnimBehavior::OnFinished(); }

 protected:
  void LateUpdate() override;

 private:
  AudioSource* sound_ = nullptr;
  SceneObject* figure_ = nullptr;
  WeakRef<SceneObject> dest_;
  double speedX_ = 0;
  double speedY_ = 0;
  QPointF initialPos_;
  bool correcting_ = false;
  bool animFinished_ = false;
};

}  // namespace tavlin
