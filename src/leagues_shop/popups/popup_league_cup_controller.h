#pragma once

#include "engine/animation/animator.h"
#include "shell/popups/canvas_popup_controller.h"

namespace tavlin {

/// Celebrates the cup of a league, and shares a picture of itself.
class PopupLeagueCupController : public CanvasPopupController {
  Q_OBJECT
  Q_PROPERTY(int cupLevel MEMBER cupLevel_ NOTIFY configured)
  Q_PROPERTY(tavlin::Label* message MEMBER message_)
  Q_PROPERTY(tavlin::Label* rank MEMBER rank_)
  Q_PROPERTY(tavlin::Animator* animation MEMBER animation_)
  /// The area to capture, and the key of the text that goes with it.
  Q_PROPERTY(QQuickItem* share MEMBER share_)
  Q_PROPERTY(QString strShare MEMBER strShare_)
  Q_PROPERTY(QList<QQuickItem*> toHideBeforeScreenshot MEMBER toHideBeforeScreenshot_)
  Q_PROPERTY(QQuickItem* tavlinLogo MEMBER tavlinLogo_)

 public:
  static constexpr auto KEY = "LeagueCup";

  void Configure(int cupLevel);

  Q_INVOKABLE void Quit() { CloseByKey(false); }
  Q_INVOKABLE void goToProfile();
  Q_INVOKABLE void Share();

 signals:
  void configured();

 protected:
  void Start() override { animation_->SetInteger("Cup", cupLevel_); }

 private:
  void Pose(bool forScreenshot);
  void OnCaptured();

  int cupLevel_ = 0;
  Label* message_ = nullptr;
  Label* rank_ = nullptr;
  Animator* animation_ = nullptr;
  SceneObject* share_ = nullptr;
  QString strShare_;
  QList<QQuickItem*> toHideBeforeScreenshot_;
  SceneObject* tavlinLogo_ = nullptr;
};

}  // namespace tavlin
