#pragma once

#include "engine/scene/component.h"
#include "engine/ui/label.h"

namespace tavlin {

/// Writes each new name of the player's profile on `name`.
class ProfileNameUpdater : public Component {
  Q_OBJECT
  Q_PROPERTY(tavlin::Label* name MEMBER name_)

 protected:
  void Awake() override;

 private:
  Label* name_ = nullptr;
};

}  // namespace tavlin
