#pragma once

#include "shell/images/player_image_controller.h"

namespace tavlin {

/// The profile tab's icon: the player's own picture and level, or a silhouette without a picture.
class ToggleProfileController : public Component {
  Q_OBJECT
  Q_PROPERTY(QList<QQuickItem*> anonymousOn MEMBER anonymousOn_)
  Q_PROPERTY(QList<QQuickItem*> anonymousOff MEMBER anonymousOff_)
  Q_PROPERTY(QList<QQuickItem*> pictureOn MEMBER pictureOn_)
  Q_PROPERTY(QList<QQuickItem*> pictureOff MEMBER pictureOff_)
  Q_PROPERTY(tavlin::PlayerImageController* avatar MEMBER avatar_)

 public:
  /// Whether the tab is the current one.
  Q_INVOKABLE void SetEnabled(bool selected);

 private:
  void Start() override;
  void SetHasPicture(bool hasPicture);
  void ShowLevel();
  void ApplyDisplayRule();

  QList<SceneObject*> anonymousOn_;
  QList<SceneObject*> anonymousOff_;
  QList<SceneObject*> pictureOn_;
  QList<SceneObject*> pictureOff_;
  PlayerImageController* avatar_ = nullptr;
  bool selected_ = false;
  bool hasPicture_ = false;
};

}  // namespace tavlin
