#pragma once

#include <QColor>

#include "engine/scene/component.h"

namespace tavlin {

/// The marker on a cell that the server's hint names.
class HintController : public Component {
  Q_OBJECT
  Q_PROPERTY(QQuickItem* coloredImage MEMBER coloredImage_)

 public:
  void Show(QColor color, double delay);
  /// Shrinks the marker, then destroys it.
  void Hide();

 protected:
  void Awake() override { object()->setScale(0); }

 private:
  SceneObject* coloredImage_ = nullptr;
};

}  // namespace tavlin
