/*
 * Passes changes in a component's life on to `ComponentHost`, which decides which hooks run.
 */
#include "engine/scene/component.h"

#include "engine/scene/component_host.h"

namespace tavlin {

Component::~Component() {
  // The host's list would otherwise keep a slot for an object that is gone.
  if (IsActiveAndEnabled()) ComponentHost::Instance().Unlist(this);
}

void Component::SetEnabled(bool enabled) {
  if (std::exchange(enabled_, enabled) == enabled) return;
  emit enabledChanged();
  // Before `Awake` the flag is only stored; the first `Refresh` with an active object reads it.
  if (awake_) ComponentHost::Instance().Refresh(this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
  has_routines_ = true;
  return tavlin::StartRoutine(this, std::move(routine));
}

void Component::componentComplete() { ComponentHost::Instance().Attach(this); }

}  // namespace tavlin

#include "moc_component.cpp"
