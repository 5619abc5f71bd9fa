#pragma once

#include "engine/scene/component.h"
#include "engine/ui/slider.h"

namespace tavlin {

/// Makes the slider that it is declared in an off and on switch, which a tap flips and which snaps
/// to the nearer end after a drag. The labels and icons fade with its position.
class ImprovedSlider : public Component, public IPressHandler {
  Q_OBJECT
  Q_PROPERTY(QQuickItem* leftLabel MEMBER leftLabel_)
  Q_PROPERTY(QQuickItem* rightLabel MEMBER rightLabel_)
  Q_PROPERTY(QQuickItem* leftIcon MEMBER leftIcon_)
  Q_PROPERTY(QQuickItem* rightIcon MEMBER rightIcon_)
  Q_PROPERTY(double snapTime MEMBER snapTime_)

 public:
  bool isOn() const { return targetValue_ == slider()->maxValue(); }
  /// Starts no move by itself; from within one of the messages it redirects the move of a release.
  void SetIsOn(bool on);
  /// Puts the switch there at once, without a message.
  void InitValue(bool on);
  void SendMessage(bool leftSide);

  void OnPointerUp(PointerEvent&) override;

 signals:
  void minValueMessage();
  void maxValueMessage();

 protected:
  void Start() override;
  void Update() override;

 private:
  Slider* slider() const { return GetComponent<Slider>(); }
  double End(bool on) const { return on ? slider()->maxValue() : slider()->minValue(); }
  void Aim(bool on);
  void UpdateAlphas();

  SceneObject* leftLabel_ = nullptr;
  SceneObject* rightLabel_ = nullptr;
  SceneObject* leftIcon_ = nullptr;
  SceneObject* rightIcon_ = nullptr;
  double snapTime_ = 0.2;
  double targetValue_ = 0;
  double startingValue_ = 0;
  double timePressed_ = 0;
  bool beenDragging_ = false;
  bool animating_ = false;
};

}  // namespace tavlin
