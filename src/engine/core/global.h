#pragma once

#include <functional>
#include <memory>

namespace tavlin {

/// Runs `cleanup` at the next `ResetProcess`, newest first.
void AtReset(std::function<void()> cleanup);

/// Returns all process-wide state to that of a fresh start. The program does so before it exits,
/// and tests between two launches.
void ResetProcess();

/// The one process-wide `T`, made on first use and destroyed by `ResetProcess`. All mutable state
/// that is not owned by an object lives here and never in a plain static. Main thread only.
template <typename T>
T& Global() {
  static T* instance = nullptr;
  if (!instance) {
    auto owned = std::make_shared<T>();
    instance = owned.get();
    AtReset([owned = std::move(owned)]() mutable {
      // The destructor may still reach this instance through its members.
      owned.reset();
      instance = nullptr;
    });
  }
  return *instance;
}

}  // namespace tavlin
