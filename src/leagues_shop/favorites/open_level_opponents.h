#pragma once

#include "engine/scene/component.h"

namespace tavlin {

/// Makes the button that it lies in open the opponents screen.
class OpenLevelOpponents : public Component {
  Q_OBJECT

 public:
  Q_INVOKABLE void HandleBtnFriends();

 protected:
  void Start() override;
};

}  // namespace tavlin
