#pragma once

#include "engine/scene/component.h"
#include "engine/ui/picture.h"

namespace tavlin {

/// Keeps `rawImage`, or else the picture that it is in, in step with the local player's profile.
class ProfilePictureUpdater : public Component {
  Q_OBJECT
  Q_PROPERTY(tavlin::Picture* rawImage MEMBER rawImage_)

 protected:
  void Awake() override;

 private:
  Picture* rawImage_ = nullptr;
};

}  // namespace tavlin
