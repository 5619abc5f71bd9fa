#include "engine/scene/offscreen_stage.h"

#include <QQuickWindow>

#include "engine/scene/stage.h"

namespace tavlin {

OffscreenStage::OffscreenStage(QSize size) {
  Stage& stage = Stage::Instance();
  window_ = std::make_unique<QQuickWindow>();
  window_->resize(size);
  window_->setColor(Qt::transparent);
  root_ = CreateObject("Offscreen", window_->contentItem());
  root_->setSize(size);
  // Owned by the scene, so that it goes down with it if this object is still around by then.
  root_->setParent(CreateObject("OffscreenOwner", stage.scene()));
}

OffscreenStage::~OffscreenStage() {
  SceneObject* root = root_;
  if (!root) return;
  Destroy(root);
  Destroy(root->parent());
}

QImage OffscreenStage::Render() { return window_->grabWindow(); }

}  // namespace tavlin
