/*
 * Builds the shop's lists from the controller's products and sends each click back to it as a
 * purchase. It subscribes while waking, then fills the lists when the controller reports a
 * catalogue, and does so again at each later delivery. The special shop is told of the opening and
 * of every completed purchase. Leaving for a running game reloads that game instead of stepping
 * back.
 */
#include "leagues_shop/shop/shop_view.h"

#include "engine/scene/stage.h"
#include "engine/scene/templates.h"
#include "foundation/app_globals.h"
#include "foundation/model/app_context.h"
#include "foundation/model/game_context.h"
#include "home/launcher/game_launcher_service.h"
#include "leagues_shop/catalogue/svc_version_shop.h"
#include "leagues_shop/shop/shop_entry_controller.h"
#include "leagues_shop/shop/special_shop_entry_controller.h"
#include "leagues_shop/shop/svc_special_shop.h"
#include "shell/app_root/tavlin_app_root.h"

namespace tavlin {

TAVLIN_QML_TYPE(ShopView)

void ShopView::OnAwake() {
  inApp_ = GetComponent<InAppController>();
  inApp_->OnInAppInitialized.Add(this, &ShopView::OnInAppInitialized);
  inApp_->OnInAppPurchaseSuccess.Add(
      this, [](const ProductPtr& product, InAppController::UserPopupStatus status) {
        // A success with a popup arrives as PENDING and then as OK_DISMISSED; the filter lets one
        // through, so a pack is counted once.
        if (PopupStatusExtensions::IsNoneOrDismissed(status))
          SvcSpecialShop::Instance().OnBought(*product);
      });
  SvcSpecialShop::Instance().OnShopOpened(this);
  auto& versions = SvcVersionShop::Instance();
  // Read before the version is marked as seen, or the offers would never carry their "new" icon.
  isNewShopVersion_ = !versions.ShopVersionHaveBeenSeen();
  if (isNewShopVersion_) versions.ShopVersionHasBeenSeen();
}

bool ShopView::ParseInitParam(const QString& key, const QString& value) {
  if (key != "GoToEnd") return true;
  goToEndOfScroller_ = value == "true";
  return goToEndOfScroller_;
}

void ShopView::OnBackClicked() {
  const auto game = AppContext::Instance().GameContext();
  // Both must hold: a game in the context, and the game level as the one before. Otherwise the
  // usual way back applies.
  if (!game || Application()->GetPreviousLevelName() != AppGlobals::LEVEL_IN_GAME)
    return TavlinViewManager::OnBackClicked();

  // Going back as well would open the board twice, first with the jokers of before the purchase.
  // Should the game not load, the way back from here now leads home.
  Application()->ClearLevelHistory();
  GameLauncherService::Instance().LoadGameAndStart(game->GameId());
}

void ShopView::OnInAppInitialized(bool success, InAppController::UserPopupStatus status) {
  // A failure is handled once its popup is dismissed; the pending round changes nothing on screen.
  if (PopupStatusExtensions::IsPending(status)) return;
  if (success) {
    PopulateSpecial();
    Populate(inApp_->CoinItems(), coinsList_);
    Populate(inApp_->JokerItems(), jokerList_);
  }
  const bool available = !inApp_->CoinItems().empty() || !inApp_->JokerItems().empty();
  SetActive(shopAvailable_, available);
  SetActive(shopNotAvailable_, !available);
  SetInitialized(success);

  // Reset as it is read, so a later delivery does not move the list under the player.
  if (std::exchange(goToEndOfScroller_, false)) {
    // The new entries must be laid out first, or the scroll would use the old height.
    Stage::Instance().UpdateLayout();
    scrollrect_->SetVerticalNormalizedPosition(0);
  }
}

void ShopView::PopulateSpecial() {
  // Each delivery fills the list anew; without this, old entries would stay beside the new.
  DestroyChildren(offeredList_);
  // Offers of jokers come before those of coins.
  for (const ProductList* offers : {&inApp_->JokerOfferedItems(), &inApp_->CoinOfferedItems()}) {
    for (const ProductPtr& product : *offers) {
      auto* entry = Instantiate<SpecialShopEntryController>(specialEntryTemplate_, offeredList_,
                                                            {{"objectName", product->id}});
      entry->SetProduct(product, Weak(this, &ShopView::Buy), isNewShopVersion_);
    }
  }
  // Two product lists feed this one, so it is the entries made that decide.
  SetActive(offeredList_, !Children(offeredList_).isEmpty());
}

void ShopView::Populate(const ProductList& products, SceneObject* list) {
  DestroyChildren(list);
  for (const ProductPtr& product : products) {
    auto* entry =
        Instantiate<ShopEntryController>(entryTemplate_, list, {{"objectName", product->id}});
    entry->SetProduct(product);
    entry->OnClick = Weak(this, &ShopView::Buy);
  }
  SetActive(list, !products.empty());
}

// By the product itself: the catalogue finds none by id once it has stopped being current.
void ShopView::Buy(const ProductPtr& product) {
  PlayClickSound();
  Log::Info("start purchase item: {0}", product->id);
  inApp_->PurchaseItem(product);
}

}  // namespace tavlin

#include "moc_shop_view.cpp"
