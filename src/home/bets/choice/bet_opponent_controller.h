#pragma once

#include "engine/scene/component.h"
#include "engine/ui/button.h"

namespace tavlin {

/// A kind of opponent to click, whose icon shows only while it can be chosen.
class BetOpponentController : public Component {
  Q_OBJECT
  Q_PROPERTY(tavlin::Button* button MEMBER button_)
  Q_PROPERTY(QQuickItem* icon MEMBER icon_)
  Q_PROPERTY(bool clickAvailable READ ClickAvailable WRITE SetClickAvailable)

 public:
  bool ClickAvailable() const { return clickAvailable_; }
  void SetClickAvailable(bool available);

 protected:
  void Awake() override { Apply(); }

 private:
  void Apply();

  Button* button_ = nullptr;
  SceneObject* icon_ = nullptr;
  bool clickAvailable_ = true;
};

}  // namespace tavlin
