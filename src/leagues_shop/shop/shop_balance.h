#pragma once

#include "engine/scene/component.h"
#include "engine/ui/label.h"

namespace tavlin {

/// Keeps the shop's three counters equal to the player's inventory.
class ShopBalance : public Component {
  Q_OBJECT
  Q_PROPERTY(tavlin::Label* rubies MEMBER rubies_)
  Q_PROPERTY(tavlin::Label* coins MEMBER coins_)
  Q_PROPERTY(tavlin::Label* jokers MEMBER jokers_)

 protected:
  void Start() override;

 private:
  void Refresh();

  Label* rubies_ = nullptr;
  Label* coins_ = nullptr;
  Label* jokers_ = nullptr;
};

}  // namespace tavlin
