#pragma once

#include "engine/scene/component.h"
#include "engine/ui/label.h"
#include "foundation/model/product_content_type.h"

namespace tavlin {

/// The player's coins and jokers in a screen's header. A click on either opens the shop.
class CtrlerInventory : public Component {
  Q_OBJECT
  Q_PROPERTY(tavlin::Label* jokers MEMBER jokers_)
  Q_PROPERTY(tavlin::Label* coins MEMBER coins_)
  Q_PROPERTY(int jokersLimit MEMBER jokersLimit_)
  Q_PROPERTY(int coinsLimit MEMBER coinsLimit_)

 public:
  /// Above its limit a counter shows the limit and a plus sign.
  void SetTxtJokers(int count);
  void SetTxtCoins(int count);
  void UpdateInventoryItems();

  Q_INVOKABLE void ClickOnJoker() { OpenShop(ProductContentType::JOKERS); }
  Q_INVOKABLE void ClickOnCoins() { OpenShop(ProductContentType::COINS); }

 private:
  void Awake() override;
  void Start() override { UpdateInventoryItems(); }
  void OpenShop(ProductContentType type);

  Label* jokers_ = nullptr;
  Label* coins_ = nullptr;
  int jokersLimit_ = 999;
  int coinsLimit_ = 999'999;
};

}  // namespace tavlin
