#pragma once

#include "shell/popups/canvas_popup_controller.h"

namespace tavlin {

/// Explains the system's request for permission to track, before it comes. The back key does not
/// close it.
class PopupPreAttController : public CanvasPopupController {
  Q_OBJECT

 public:
  static constexpr auto kTemplate = "prefabs/Popups/PopupPreAttPrefab";

  void Configure(Action on_close) { on_close_ = std::move(on_close); }

  Q_INVOKABLE void OnClickClose();
  void OnBackPressed() override {}

 private:
  Action on_close_;
};

}  // namespace tavlin
