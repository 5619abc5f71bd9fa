#pragma once

/// The phone's status bar. This platform gives an app no say over it, so the calls change nothing.
namespace tavlin::StatusBarCtrl {

inline void StatusBarHide(bool /*hidden*/) {}
inline void StatusBarDark(bool /*dark*/) {}

}  // namespace tavlin::StatusBarCtrl
