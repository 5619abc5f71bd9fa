/*
 * Passes a click on to the QML signal first, then to `OnClick`, while interactable.
 */
#include "engine/ui/button.h"

#include "engine/scene/qml_type.h"

namespace tavlin {

TAVLIN_QML_TYPE_AS(Button, "Clickable")

void Button::OnPointerClick(PointerEvent&) {
  if (!interactable()) return;
  emit clicked();
  OnClick();
}

}  // namespace tavlin

#include "moc_button.cpp"
