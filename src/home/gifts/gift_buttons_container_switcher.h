#pragma once

#include "engine/scene/component.h"

namespace tavlin {

/// Keeps its object under whichever of two anchors is lower on the screen: at the foot of the
/// panel, or after a list that has grown longer than that.
class GiftButtonsContainerSwitcher : public Component {
  Q_OBJECT
  Q_PROPERTY(QQuickItem* firstAnchor MEMBER firstAnchor_)
  Q_PROPERTY(QQuickItem* secondAnchor MEMBER secondAnchor_)

 protected:
  void Update() override;

 private:
  SceneObject* firstAnchor_ = nullptr;
  SceneObject* secondAnchor_ = nullptr;
};

}  // namespace tavlin
