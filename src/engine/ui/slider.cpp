/*
 * Turns a horizontal drag, or a value set by code, into a number between two bounds. The raw
 * number is kept and clamped only when read, so moving a bound can change what is read without a
 * new value being set.
 */
#include "engine/ui/slider.h"

#include "engine/scene/qml_type.h"
#include "engine/scene/rect_transform.h"

namespace tavlin {

TAVLIN_QML_TYPE_AS(Slider, "Slidable")

void Slider::SetMinValue(double min) {
  min_ = min;
  emit positionChanged();
}

void Slider::SetMaxValue(double max) {
  max_ = max;
  emit positionChanged();
}

void Slider::SetValue(double new_value) {
  const double old_value = value();
  // Stored unclamped: 5 set before a maximum of 10 reads as 1 under the default bounds and as 5
  // once the maximum arrives.
  value_ = new_value;
  if (value() == old_value) return;
  emit positionChanged();
  if (!isComponentComplete()) return;
  emit valueChanged(value());
  OnValueChanged(value());
}

void Slider::OnBeginDrag(PointerEvent& event) {
  if (!interactable()) ForwardBeginDrag(this, event);
}

void Slider::OnDrag(PointerEvent& event) {
  if (!interactable() || width() <= 0) return;
  // A pointer beyond either edge gives a value outside the bounds, which value() clamps.
  SetValue(std::lerp(min_, max_, FromWorld(this, event.position).x() / width()));
}

}  // namespace tavlin

#include "moc_slider.cpp"
