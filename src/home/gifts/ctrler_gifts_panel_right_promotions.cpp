// The gifts panel's promotions, which are loaded once and all lead to the shop.

#include "analytics/tavlin_events.h"
#include "engine/scene/templates.h"
#include "foundation/app_globals.h"
#include "home/gifts/ctrler_gifts_panel_right.h"
#include "leagues_shop/catalogue/shop_catalog_service.h"
#include "leagues_shop/shop/special_shop_entry_controller.h"
#include "server_client/player_data/svc_player_inventory.h"
#include "shell/app_root/tavlin_app_root.h"

namespace tavlin {
namespace {

/// Takes the shop's catalogue once: the copy that the shop holds while it is current, or else the
/// server's answer to that copy's version, which is small when nothing has changed.
class CatalogueOnce final : public QObject, public IShopCatalogListener {
 public:
  using OnProducts = std::function<void(const ProductList& coins, const ProductList& jokers)>;

  // Nobody keeps the pointer: the owner, as QObject parent, deletes the instance, which therefore
  // stays around after its answer for as long as the panel lives.
  CatalogueOnce(QObject* owner, OnProducts onProducts)
      : QObject(owner), onProducts_(std::move(onProducts)) {
    IShopCatalogService* catalogue = ServiceRepository::GetService<IShopCatalogService>();
    // Registered before the request, so that an answer delivered during GetProducts() itself still
    // finds its listener.
    catalogue->RegisterServiceListener(this);
    catalogue->GetProducts();
  }
  // Covers a panel that is destroyed before any answer: the service must not be left holding a
  // pointer to a dead listener.
  ~CatalogueOnce() override { StopListening(); }

  void OnGetProductsSuccess(const ProductList& /*rubies*/, const ProductList& coins,
                            const ProductList& jokers, const ProductList& /*features*/) override {
    // Leaving first makes this a single delivery. ShowPromotions() only adds entries, so a later
    // catalogue answer reaching it would put the same offers in the panel twice.
    StopListening();
    if (IsAlive(parent())) onProducts_(coins, jokers);
  }
  void OnGetProductsError(const QString& message) override {
    StopListening();
    Log::Error("cannot retrieve products {0}", message);
  }

 private:
  void StopListening() {
    // The lookup may find nothing, unlike the one in the constructor, because the destructor can
    // also run when the service is no longer registered.
    if (auto* catalogue = ServiceRepository::TryGetService<IShopCatalogService>())
      catalogue->UnregisterServiceListener(this);
  }

  OnProducts onProducts_;
};

}  // namespace

void CtrlerGiftsPanelRight::LoadPromotions() {
  // Nothing shows until the catalogue answers. After an error ShowPromotions() is never called, so
  // the promotions stay switched off.
  SetPromoActivation(false);
  DestroyChildren(promoContainer_);
  new CatalogueOnce(this, [this](const ProductList& coins, const ProductList& jokers) {
    ShowPromotions(coins, jokers);
  });
}

void CtrlerGiftsPanelRight::ShowPromotions(const ProductList& coins, const ProductList& jokers) {
  const auto addOffers = [this](const ProductList& products) {
    for (const ProductPtr& product : products) {
      // A product gets an entry only with a positive offered amount; one with 0 is left to the
      // shop itself.
      if (product->offered <= 0) continue;
      Instantiate<SpecialShopEntryController>(promoTemplate_, promoContainer_)
          ->SetProduct(product, Weak(this, &CtrlerGiftsPanelRight::GoToShop), /*isNew=*/false);
    }
  };
  addOffers(jokers);
  addOffers(coins);

  const bool seesAds = !SvcPlayerInventory::Instance().StopAds();
  SetActive(noAdsEntry_, seesAds);
  SetAsLastSibling(promoBlock_);
  // The no-ads entry alone is enough to show the block. With ads stopped it takes at least one
  // product entry: no ads and an empty container give false.
  SetPromoActivation(seesAds || !Children(promoContainer_).isEmpty());
}

void CtrlerGiftsPanelRight::OpenShop(const QString& initParams) {
  TavlinEvents::Shop("Home_PanelRight");
  TavlinAppRoot::Root()->SwitchToLevel(AppGlobals::LEVEL_SHOP, initParams);
}

}  // namespace tavlin
