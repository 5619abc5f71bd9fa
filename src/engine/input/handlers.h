/*
 * Finds the parts of a scene object that implement a pointer interface and calls them. The
 * interfaces are not `QObject`s, so `dynamic_cast` crosses over from the part to its handler side.
 */
#pragma once

#include "engine/core/log.h"
#include "engine/input/pointer.h"
#include "engine/scene/component.h"

// Finding and calling pointer handlers. Internal to the engine.

namespace tavlin::detail {

// A part that is no component has no enabled state and listens as long as it is alive.
inline bool IsListening(const QObject* part) {
  const auto* component = qobject_cast<const Component*>(part);
  return IsAlive(part) && (!component || component->IsActiveAndEnabled());
}

template <typename Handler>
bool Handles(SceneObject* object) {
  return std::ranges::any_of(PartsOf(object), [](QObject* part) {
    return dynamic_cast<Handler*>(part) && IsListening(part);
  });
}

/// The nearest object from `object` upwards with such a handler.
template <typename Handler>
SceneObject* FindReceiver(SceneObject* object) {
  while (object && !Handles<Handler>(object)) object = object->parentItem();
  return object;
}

template <typename Handler, typename Argument>
void Send(SceneObject* receiver, void (Handler::*hook)(Argument),
          std::type_identity_t<Argument> argument) {
  for (QObject* part : PartsOf(receiver)) {
    auto* handler = dynamic_cast<Handler*>(part);
    // Asked again for each part, as an earlier handler may have disabled or destroyed this one.
    if (handler && IsListening(part)) Log::Guarded([&] { (handler->*hook)(argument); });
  }
}

}  // namespace tavlin::detail
