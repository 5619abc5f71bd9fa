/*
 * Loads the catalogue when the scene starts and sorts it into the lists that the shop shows. A
 * spinner covers the wait, which ends with a delivery, an error or the timeout, whichever comes
 * first. Two flags shared by these paths settle the race: one says that an outcome was reached,
 * the other that it was the timeout. Each outcome is raised as an event, and a failure also opens
 * a popup.
 */
#include "leagues_shop/shop/in_app_controller.h"

#include "foundation/localization/locale_utils.h"
#include "server_client/config/svc_config_manager.h"
#include "shell/blocking/svc_spinner.h"
#include "shell/popups/svc_popup.h"

namespace tavlin {
namespace {

using enum InAppController::UserPopupStatus;

constexpr auto kSpinnerKey = "inApp-start";

bool IsPlain(IStoreProduct& product) { return product.offered <= 0; }
bool IsOffered(IStoreProduct& product) { return product.offered > 0; }

// Works on its own copy, so the caller's list keeps its order and content. Without a filter every
// virtual product stays.
ProductList VirtualPacks(ProductList products, bool (*wanted)(IStoreProduct&) = nullptr) {
  std::erase_if(products, [&](const ProductPtr& product) {
    return !product->isVirtual || (wanted && !wanted(*product));
  });
  // Stable, so packs of equal quantity keep the catalogue's order.
  std::ranges::stable_sort(products, {}, &StoreProduct::quantity);
  return products;
}

}  // namespace

TAVLIN_QML_TYPE(InAppController)

void InAppController::Awake() {
  catalog_ = ServiceRepository::GetService<IShopCatalogService>();
  catalog_->RegisterServiceListener(this);
}

void InAppController::Start() {
  SvcSpinner::Instance().showSpinner(kSpinnerKey, /*locked=*/true);
  catalog_->GetProducts();
  // With a timeout of zero or less no timer is set, and only the catalogue's answer ends the wait.
  if (const double timeout = SvcConfigManager::Instance().NetworkStoreTimeout(); timeout > 0) {
    CallAfter(this, timeout, [this] { OnTimeout(); });
  }
}

void InAppController::OnDestroy() {
  catalog_->UnregisterServiceListener(this);
  if (!initDone_) SvcSpinner::Instance().hideSpinner(kSpinnerKey);
}

void InAppController::OnGetProductsSuccess(const ProductList& rubies, const ProductList& coins,
                                           const ProductList& jokers, const ProductList& features) {
  Log::Info("in-app initialized : onGetProductsSuccess");
  // After a timeout the failure has already been told, so a late catalogue is dropped whole.
  if (initDidTimeout_) return;
  initDone_ = true;
  SvcSpinner::Instance().hideSpinner(kSpinnerKey, /*unlock=*/true, /*immediate=*/true);

  rubyItems_ = VirtualPacks(rubies);
  coinItems_ = VirtualPacks(coins, IsPlain);
  coinOfferedItems_ = VirtualPacks(coins, IsOffered);
  jokerItems_ = VirtualPacks(jokers, IsPlain);
  jokerOfferedItems_ = VirtualPacks(jokers, IsOffered);
  featureItems_ = features;
  // A catalogue without features is common; only one that sells nothing at all is not trusted,
  // and fetched whole next time. Any other keeps its version, so that a later visit costs little.
  if (rubies.empty() && coins.empty() && jokers.empty() && features.empty())
    catalog_->SetNeedReinit();
  OnInAppInitialized(true, NO_POPUP);
}

void InAppController::OnGetProductsError(const QString& message) {
  Log::Error("onGetProductsError: {0}", message);
  if (!initDidTimeout_) FailInitialization();
}

void InAppController::OnTimeout() {
  // The timer is not cancelled by an answer; it runs out here without effect.
  if (initDone_) return;
  Log::Error("[InAppController] The catalogue did not come in time.");
  initDidTimeout_ = true;
  FailInitialization();
  OnInAppStoreTimeout();
}

void InAppController::FailInitialization() {
  initDone_ = true;
  SvcSpinner::Instance().hideSpinner(kSpinnerKey, /*unlock=*/true);
  SvcPopup::Instance().ShowInformationCanvasPopup(
      LocaleUtils::Get("Txt.Popup.Message.ShopStoreLoadError"),
      Weak(this, [this] { OnInAppInitialized(false, OK_DISMISSED); }));
  // Listeners hear of the failure twice, now and when the popup is dismissed, and must pick one by
  // the status.
  OnInAppInitialized(false, PENDING);
}

}  // namespace tavlin

#include "moc_in_app_controller.cpp"
