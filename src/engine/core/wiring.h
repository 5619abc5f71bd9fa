#pragma once

#include <memory>
#include <typeinfo>

#include "engine/core/format.h"
#include "engine/core/global.h"

/// The implementation behind an interface that a lower layer declares and `app/` chooses: the
/// platform's facilities, and the narrow ways in which a layer reaches one above it.
namespace tavlin::Wiring {

namespace detail {
template <typename Interface>
struct Slot {
  std::shared_ptr<Interface> implementation;
};
}  // namespace detail

/// Holds until the next `ResetProcess`.
template <typename Interface>
void Provide(std::type_identity_t<std::shared_ptr<Interface>> implementation) {
  Global<detail::Slot<Interface>>().implementation = std::move(implementation);
}

/// Null when nothing was provided.
template <typename Interface>
Interface* Find() {
  return Global<detail::Slot<Interface>>().implementation.get();
}

template <typename Interface>
Interface& Get() {
  if (auto* implementation = Find<Interface>()) return *implementation;
  throw Error(Format("Nothing is wired to {0}", typeid(Interface).name()));
}

/// Provides a new `Implementation` unless a test has put its own in place first.
template <typename Interface, typename Implementation, typename... Args>
void ProvideDefault(Args&&... args) {
  if (Find<Interface>()) return;
  Provide<Interface>(std::make_shared<Implementation>(std::forward<Args>(args)...));
}

}  // namespace tavlin::Wiring
