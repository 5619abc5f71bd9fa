#pragma once

#include "engine/scene/component.h"
#include "engine/ui/label.h"
#include "foundation/colors/player_color.h"

namespace tavlin {

/// A bubble that points out the hint button.
class PopupHintTutoController : public Component {
  Q_OBJECT
  Q_PROPERTY(QQuickItem* hintButton MEMBER hintButton_)
  Q_PROPERTY(tavlin::Label* bubbleText MEMBER bubbleText_)

 public:
  void SetPlayerInfo(EPlayerColor color, bool hasFreeHint);

 private:
  SceneObject* hintButton_ = nullptr;
  Label* bubbleText_ = nullptr;
};

}  // namespace tavlin
