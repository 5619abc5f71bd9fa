#pragma once

#include "engine/animation/animator.h"
#include "leagues_shop/share_windows/levelup_window.h"
#include "shell/labels/ui_localize.h"
#include "shell/popups/canvas_popup_controller.h"

namespace tavlin {

/// Celebrates the player's new level.
class PopupLevelUpController : public CanvasPopupController {
  Q_OBJECT
  Q_PROPERTY(tavlin::RawImageLoader* pictureProfilePlayer MEMBER pictureProfilePlayer_)
  /// An object with an `ILevelImage` in it.
  Q_PROPERTY(QQuickItem* levelImage MEMBER levelImage_)
  Q_PROPERTY(tavlin::UiLocalize* text MEMBER text_)
  Q_PROPERTY(tavlin::Animator* animator MEMBER animator_)
  Q_PROPERTY(tavlin::LevelupController* shareWindow MEMBER shareWindow_)

 public:
  /// `onQuit` closes the popup; it runs once.
  void Configure(Action onQuit, int level);

  void PopupShown() override;
  Q_INVOKABLE void OnQuit() { Invoke(std::exchange(onQuit_, {})); }
  void OnBackPressed() override { OnQuit(); }
  /// Also quits.
  Q_INVOKABLE void Share();

 private:
  QString LevelName() const;

  RawImageLoader* pictureProfilePlayer_ = nullptr;
  SceneObject* levelImage_ = nullptr;
  UiLocalize* text_ = nullptr;
  Animator* animator_ = nullptr;
  LevelupController* shareWindow_ = nullptr;
  Action onQuit_;
  int level_ = 0;
};

}  // namespace tavlin
