#pragma once

#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace tavlin {

/// Puts the cheapest bet between friends on the play button of another player's profile. The
/// button is disabled until there is one.
class PlayWithProfilButtonController : public Component {
  Q_OBJECT
  Q_PROPERTY(tavlin::Button* button MEMBER button_)
  Q_PROPERTY(tavlin::Label* betText MEMBER betText_)
  Q_PROPERTY(tavlin::Label* gainText MEMBER gainText_)
  Q_PROPERTY(QQuickItem* loading MEMBER loading_)

 protected:
  void Start() override;

 private:
  void ShowBet();

  Button* button_ = nullptr;
  Label* betText_ = nullptr;
  Label* gainText_ = nullptr;
  SceneObject* loading_ = nullptr;
};

}  // namespace tavlin
