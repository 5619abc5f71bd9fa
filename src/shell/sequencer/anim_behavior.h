#pragma once

#include <QStringList>

#include "engine/scene/component.h"
#include "shell/sequencer/stackable_animation.h"

namespace tavlin {

class Animator;

/// Makes the animator on its object a step of a sequence. `Play` fires the queued triggers, and the
/// step ends when every layer stands in a state tagged "FinishState".
class AnimBehavior : public Component, public IStackableAnimation {
  Q_OBJECT
  Q_PROPERTY(bool exclusive MEMBER exclusive)
  Q_PROPERTY(double speed MEMBER speed_)

 public:
  void AddTrigger(const QString& trigger) { triggersToLaunch_ << trigger; }
  void AddLaunchTrigger() { AddTrigger("Launch"); }

  /// For state behaviours, which let the next step start before this one has ended.
  void AddExclusivity(int layer);
  void FreeExclusivity(int layer);

  void Stop() override { activated_ = false; }
  void Play() override;
  /// An inactive object does not animate, so it must not hold its sequence up.
  bool playing() const override { return activated_ && IsActiveAndEnabled(); }
  void SetSpeed(double speed) override;
  void SetSpeedFactor(double factor) override;
  bool isExclusiveAndActive() const override { return exclusive && stillExclusive_ && playing(); }
  void OnFinished() override { SetSpeed(defaultSpeed); }
  bool isTemporizer() const override { return false; }

  /// Whether it holds later steps back while it plays.
  bool exclusive = true;

 protected:
  void Awake() override { defaultSpeed = speed_; }
  void LateUpdate() override;

  Animator* animator() const;

  double defaultSpeed = 1;

 private:
  void ApplySpeed();

  QStringList triggersToLaunch_;
  bool activated_ = false;
  bool stillExclusive_ = true;
  /// One bit for each layer that holds the exclusivity.
  quint32 exclusiveLayers_ = 0;
  double speed_ = 1;
  double speedFactor_ = 1;
};

/// Destroys its object when it has finished.
class DestroyableAnimBehavior : public AnimBehavior {
  Q_OBJECT

 public:
  void OnFinished() override;
};

}  // namespace tavlin
