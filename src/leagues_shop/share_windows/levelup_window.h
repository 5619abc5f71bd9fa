#pragma once

#include "engine/ui/label.h"
#include "leagues_shop/sharing/abstract_controller_window.h"
#include "shell/images/raw_image_loader.h"

namespace tavlin {

/// The picture of a new level.
class LevelupWindow : public AbstractWindow {
  Q_OBJECT
  Q_PROPERTY(tavlin::Label* subtitle MEMBER subtitle_)
  /// An object with an `ILevelImage` in it.
  Q_PROPERTY(QQuickItem* level MEMBER level_)
  Q_PROPERTY(tavlin::RawImageLoader* picture MEMBER picture_)

 private:
  bool ParseInitParam(const QString& key, const QString& value) override;

  Label* subtitle_ = nullptr;
  SceneObject* level_ = nullptr;
  RawImageLoader* picture_ = nullptr;
};

class LevelupController : public AbstractControllerWindow {
  Q_OBJECT

 public:
  LevelupController() : AbstractControllerWindow("prefabs/Windows/Levelup") {}
};

}  // namespace tavlin
