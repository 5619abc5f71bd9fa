#pragma once

#include <functional>

namespace tavlin {

/// What a button of a popup does; it may be empty.
using Action = std::function<void()>;

/// Runs an action unless it is empty. It takes a copy, since an action may replace itself.
inline void Invoke(Action action) {
  if (action) action();
}

}  // namespace tavlin
