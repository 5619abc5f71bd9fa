/*
 * Writes the player's rubies, coins and jokers into three labels, at the start and again on either
 * inventory event. The scene must set all three labels, as none is checked.
 */
#include "leagues_shop/shop/shop_balance.h"

#include "foundation/localization/locale_utils.h"
#include "server_client/player_data/svc_player_inventory.h"

namespace tavlin {

TAVLIN_QML_TYPE(ShopBalance)

void ShopBalance::Start() {
  auto& inventory = SvcPlayerInventory::Instance();
  inventory.OnPlayerDataUpdated.Add(this, &ShopBalance::Refresh);
  inventory.OnPlayerDataChanged.Add(this, &ShopBalance::Refresh);
  // The events tell only of later changes, so the first values are read here.
  Refresh();
}

void ShopBalance::Refresh() {
  const auto& purse = SvcPlayerInventory::Instance().Data().OrEmpty();
  rubies_->SetText(LocaleUtils::GetNumberFormatted(purse.rubyCount, 0));
  coins_->SetText(LocaleUtils::GetNumberFormatted(purse.coinsCount, 0));
  jokers_->SetText(LocaleUtils::GetNumberFormatted(purse.jokerCount, 0));
}

}  // namespace tavlin

#include "moc_shop_balance.cpp"
