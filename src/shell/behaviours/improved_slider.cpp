/*
 * Runs a two-state switch on a slider's value. A release goes through Aim, which records the
 * start, target and time and sends the message, and then sets the flag that lets Update move the
 * value. Value changes come back through the slider's event, which refreshes the fades.
 */
#include "shell/behaviours/improved_slider.h"

#include "engine/core/clock.h"

namespace tavlin {

TAVLIN_QML_TYPE(ImprovedSlider)

void ImprovedSlider::SetIsOn(bool on) {
  if (on != isOn()) Aim(on);
}

void ImprovedSlider::InitValue(bool on) {
  targetValue_ = End(on);
  slider()->SetValue(targetValue_);
  beenDragging_ = false;
}

void ImprovedSlider::SendMessage(bool leftSide) {
  if (leftSide) {
    emit minValueMessage();
  } else {
    emit maxValueMessage();
  }
}

void ImprovedSlider::OnPointerUp(PointerEvent&) {
  if (!slider()->interactable()) return;
  const double position = slider()->normalizedValue();
  // After a drag, 0.5 goes on and 0.49 off. A tap goes on from anywhere below 1, and off from 1.
  Aim(beenDragging_ ? position >= 0.5 : position < 1);
  animating_ = true;
}

void ImprovedSlider::Start() {
  targetValue_ = slider()->value();
  UpdateAlphas();
  slider()->OnValueChanged.Add(this, [this] {
    beenDragging_ = true;
    UpdateAlphas();
  });
}

void ImprovedSlider::Update() {
  if (!animating_) return;
  const double elapsed = Time::RealTime() - timePressed_;
  animating_ = elapsed < snapTime_;
  // With a snap time of 0.2, a move from 0 to 1 is at 0.25 after 0.05 seconds. The last step sets
  // the target itself, so it cannot overshoot.
  slider()->SetValue(animating_ ? std::lerp(startingValue_, targetValue_, elapsed / snapTime_)
                                : targetValue_);
  // The change handler cannot tell this move from a drag; left set, the flag would make the next
  // tap count as one.
  beenDragging_ = false;
}

void ImprovedSlider::Aim(bool on) {
  timePressed_ = Time::RealTime();
  startingValue_ = slider()->value();
  targetValue_ = End(on);
  // Sent last, so a handler sees the new target and can aim again without being overwritten.
  SendMessage(!on);
}

void ImprovedSlider::UpdateAlphas() {
  const double position = slider()->normalizedValue();
  for (const auto& [graphic, alpha] : {std::pair{leftLabel_, position},
                                       {rightIcon_, position},
                                       {rightLabel_, 1 - position},
                                       {leftIcon_, 1 - position}}) {
    if (graphic) graphic->setOpacity(alpha);
  }
}

}  // namespace tavlin

#include "moc_improved_slider.cpp"
