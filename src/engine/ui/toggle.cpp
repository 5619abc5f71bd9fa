/*
 * Switches a toggle on or off and keeps its group to one active member. Clicks and both setters
 * end in Set, which turns the others off before the value of this one is announced.
 */
#include "engine/ui/toggle.h"

#include "engine/scene/qml_type.h"

namespace tavlin {

TAVLIN_QML_TYPE_AS(Toggle, "Checkable")

// The value that a template starts with is no change.
void Toggle::SetIsOn(bool on) { Set(on, isComponentComplete()); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::OnPointerClick(PointerEvent&) {
  if (!interactable()) return;
  // In a group a click can only ask for on; clicking the active one changes nothing but still
  // emits clicked.
  SetIsOn(group_ || !on_);
  emit clicked();
}

void Toggle::Set(bool on, bool notify) {
  if (std::exchange(on_, on) == on) return;
  emit isOnChanged();
  if (on) {
    for (Toggle* other : GetComponentsInChildren<Toggle>(group_, Search::kIncludeInactive)) {
      // The nested call passes false, so it never reaches this loop and the recursion ends there.
      if (other != this && other->group_ == group_) other->Set(false, notify);
    }
  }
  if (!notify) return;
  emit valueChanged(on);
  OnValueChanged(on);
}

}  // namespace tavlin

#include "moc_toggle.cpp"
