/*
 * Shows the coin and joker counts from the player's inventory and opens the shop on a click. Each
 * change or update of the inventory rewrites both counters through UpdateInventoryItems.
 */
#include "home/widgets/ctrler_inventory.h"

#include "analytics/tavlin_events.h"
#include "foundation/app_globals.h"
#include "foundation/localization/locale_utils.h"
#include "server_client/player_data/svc_player_inventory.h"
#include "shell/app_root/tavlin_app_root.h"
#include "shell/labels/localized_text.h"

namespace tavlin {

TAVLIN_QML_TYPE(CtrlerInventory)

void CtrlerInventory::Awake() {
  auto& inventory = SvcPlayerInventory::Instance();
  inventory.OnPlayerDataChanged.Add(this, &CtrlerInventory::UpdateInventoryItems);
  inventory.OnPlayerDataUpdated.Add(this, &CtrlerInventory::UpdateInventoryItems);
  inventory.onPlayerDataFailed.Add(this, [this] {
    // A failed load replaces both figures with a dash, which stays until the next update writes
    // counts again.
    for (Label* counter : {jokers_, coins_}) ShowLocalized(counter, [] { return QString("-"); });
  });
}

// In the language's own figures, also after a change of language.
void CtrlerInventory::SetTxtJokers(int count) {
  // The limit is copied along with the count, so a later change of jokersLimit_ shows only after
  // the next call. With the default of 999, a count of 999 is shown in full and 1000 becomes 999
  // and a plus sign.
  ShowLocalized(jokers_, [count, limit = jokersLimit_] {
    return count > limit ? LocaleUtils::Shown(limit) + '+' : LocaleUtils::Shown(count);
  });
}

void CtrlerInventory::SetTxtCoins(int count) {
  ShowLocalized(coins_, [count, limit = coinsLimit_] {
    const QString shown = LocaleUtils::Shown(std::min(count, limit));
    return count > limit ? shown + '+' : shown;
  });
}

void CtrlerInventory::UpdateInventoryItems() {
  const auto& inventory = SvcPlayerInventory::Instance();
  SetTxtCoins(inventory.CoinsCount());
  SetTxtJokers(inventory.JokerCount());
}

void CtrlerInventory::OpenShop(ProductContentType type) {
  if (!enabled()) return;
  // Stops a second click from starting another switch. Only the failure callback enables the
  // component again here.
  SetEnabled(false);
  auto& app = *TavlinAppRoot::Root();
  TavlinEvents::ShopFromInventory(type);
  TavlinEvents::Shop(app.GetCurrentLevelName());
  const auto onFailed = Weak(this, [this] { SetEnabled(true); });
  Log::Guarded([&] { app.SwitchToLevel(AppGlobals::LEVEL_SHOP, onFailed, std::nullopt); });
}

}  // namespace tavlin

#include "moc_ctrler_inventory.cpp"
