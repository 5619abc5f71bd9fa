/*
 * Stores a state flag of a control and signals the change, but stays silent when the new value
 * equals the old.
 */
#include "engine/ui/selectable.h"

#include "engine/scene/qml_type.h"

namespace tavlin {

TAVLIN_QML_ABSTRACT_TYPE(Selectable)

void Selectable::Change(bool& state, bool value) {
  if (std::exchange(state, value) != value) emit stateChanged();
}

}  // namespace tavlin

#include "moc_selectable.cpp"
