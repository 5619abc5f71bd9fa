#pragma once

#include "engine/core/wiring.h"

namespace tavlin::InjectionExtensions {

/// Wires `Contract` to one shared `Implementation` that is made now and not on first use. One
/// that has `Initialize` and `Dispose` is initialised now and disposed when the process is reset.
template <typename Contract, typename Implementation, typename... Args>
void Bind(Args&&... args) {
  const auto instance = std::make_shared<Implementation>(std::forward<Args>(args)...);
  Wiring::Provide<Contract>(instance);
  if constexpr (requires { instance->Initialize(), instance->Dispose(); }) {
    instance->Initialize();
    AtReset([instance] { instance->Dispose(); });
  }
}

}  // namespace tavlin::InjectionExtensions
