// The gifts panel's promotions, which are loaded once and all lead to the shop.

#include "analytics/tavlin_events.h"
#include "engine/scene/templates.h"
#include "foundation/app_globals.h"
#include "foundation/model/app_context.h"
#include "home/gifts/ctrler_gifts_panel_right.h"
#include "leagues_shop/shop/special_shop_entry_controller.h"
#include "protocol/dto/error.h"
#include "protocol/dto/shop.h"
#include "server_client/operations/svc_network_services.h"
#include "server_client/player_data/svc_player_inventory.h"
#include "shell/app_root/tavlin_app_root.h"

namespace tavlin {

void CtrlerGiftsPanelRight::LoadPromotions() {
  SetPromoActivation(false);
  DestroyChildren(promoContainer_);
  SvcNetworkServices::GetStoreProducts(
      AppContext::Instance().LocalPlayerId(), {},
      Weak(this, [this](const auto& catalogue) { ShowPromotions(*catalogue); }),
      [](const auto& error) { Log::Error("cannot retrieve products {0}", error->message); });
}

void CtrlerGiftsPanelRight::ShowPromotions(const dto::StoreProductsResponseDto& catalogue) {
  const auto addOffers = [this](const dto::List<dto::ProductDto>& products,
                                ProductContentType content) {
    for (const auto& product : products.NonNull()) {
      if (product->offered <= 0) continue;
      Instantiate<SpecialShopEntryController>(promoTemplate_, promoContainer_)
          ->SetProduct(StoreProduct::From(*product, content),
                       Weak(this, &CtrlerGiftsPanelRight::GoToShop), /*isNew=*/false);
    }
  };
  addOffers(catalogue.jokers, ProductContentType::JOKERS);
  addOffers(catalogue.coins, ProductContentType::COINS);

  const bool seesAds = !SvcPlayerInventory::Instance().StopAds();
  SetActive(noAdsEntry_, seesAds);
  SetAsLastSibling(promoBlock_);
  SetPromoActivation(seesAds || !Children(promoContainer_).isEmpty());
}

void CtrlerGiftsPanelRight::OpenShop(const QString& initParams) {
  TavlinEvents::Shop("Home_PanelRight");
  TavlinAppRoot::Root()->SwitchToLevel(AppGlobals::LEVEL_SHOP, initParams);
}

}  // namespace tavlin
