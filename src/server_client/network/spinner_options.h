#pragma once

namespace tavlin {

/// How a request shows that it is running. A spinner that is not immediate comes or goes after a
/// short delay.
struct SpinnerOptions {
  bool show = false;
  bool hide_immediately = false;
  bool show_immediately = false;
};

inline constexpr SpinnerOptions kNoSpinner;
inline constexpr SpinnerOptions kSpinner{.show = true};
inline constexpr SpinnerOptions kSpinnerHiddenAtOnce{.show = true, .hide_immediately = true};
inline constexpr SpinnerOptions kSpinnerAtOnce{true, true, true};

}  // namespace tavlin
