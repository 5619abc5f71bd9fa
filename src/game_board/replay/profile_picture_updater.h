#pragma once

#include "engine/scene/component.h"

namespace tavlin {

/// Keeps the picture that it is in, if any, in step with the local player's profile picture.
class ProfilePictureUpdater : public Component {
 protected:
  void Awake() override;
};

}  // namespace tavlin
