#pragma once

#include "engine/scene/offscreen_stage.h"
#include "leagues_shop/sharing/abstract_window.h"
#include "leagues_shop/sharing/screenshots.h"

namespace tavlin {

/// Shares a window: builds it off screen, saves it as a JPEG and opens the share sheet.
class AbstractControllerWindow : public Component {
  Q_OBJECT

 public:
  /// Replaces a share that is still under way.
  void Launch(const WindowParameters& parameters, Screenshots::ScreenshotSentBy callback = {});

 protected:
  /// The template's root holds an `AbstractWindow`.
  explicit AbstractControllerWindow(QString windowTemplate)
      : windowTemplate_(std::move(windowTemplate)) {}

  /// Null unless a share is under way.
  AbstractWindow* window() const { return window_; }
  void OnDisable() override { canvas_.reset(); }

 private:
  Routine RenderAndShare(Screenshots::ScreenshotSentBy callback);

  QString windowTemplate_;
  std::unique_ptr<OffscreenStage> canvas_;
  WeakRef<AbstractWindow> window_;
  RoutineHandle share_;
};

/// Tells the player that the picture to share could not be written.
void ShowShareError();

}  // namespace tavlin
