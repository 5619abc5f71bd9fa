/*
 * Keeps the server's catalogue in four lists and tells registered listeners about it.
 * `GetProducts` delivers at once while the copy is current; otherwise it sends a request, unless
 * one is pending, and the answer arrives in `OnReply` or `OnError`. Age and a change of player
 * both clear `isInitialized_`, but only the latter also clears `version_`, so an aged copy can be
 * confirmed instead of sent again.
 */
#include "leagues_shop/catalogue/shop_catalog_service.h"

#include "analytics/tavlin_events.h"
#include "engine/core/clock.h"
#include "foundation/model/app_context.h"
#include "protocol/dto/error.h"
#include "protocol/dto/shop.h"
#include "server_client/config/svc_config_manager.h"
#include "server_client/network/svc_network.h"
#include "server_client/operations/svc_network_services.h"

namespace tavlin {
namespace {

ProductList ToStoreProducts(const dto::List<dto::ProductDto>& entries, ProductContentType content) {
  ProductList products;
  for (const auto& entry : entries.NonNull())
    products.push_back(StoreProduct::From(*entry, content));
  return products;
}

}  // namespace

ShopCatalogService::ShopCatalogService() {
  AppContext::Instance().OnLocalPlayerChanged.Add(this, [this] {
    Log::Info("[ShopCatalogService] user has changed: reinitialize store needed");
    SetNeedReinit();
  });
}

void ShopCatalogService::RegisterServiceListener(IShopCatalogListener* listener) {
  listeners_ << listener;
}

void ShopCatalogService::UnregisterServiceListener(IShopCatalogListener* listener) {
  listeners_.removeOne(listener);
}

// `timeSinceLastUpdate_` holds the moment of the last reply: with 100 there and a duration of 300,
// the copy expires at 400.
bool ShopCatalogService::GetProducts() {
  // An old copy is asked for again, with its version, so that an unchanged one costs little.
  if (timeSinceLastUpdate_ + SvcConfigManager::Instance().ShopExpireDuration() <= Time::RealTime())
    isInitialized_ = false;

  if (isInitialized_) {
    Deliver();
  } else if (IsRetrievingProducts()) {
    // No second request goes out; the listeners are told when the pending one is answered.
    Log::Warning("[ShopCatalogService] Pending retrieving products. Skip getting from store.");
  } else {
    request_ = SvcNetworkServices::GetStoreProducts(
        AppContext::Instance().LocalPlayerId(), version_, Weak(this, &ShopCatalogService::OnReply),
        Weak(this, &ShopCatalogService::OnError));
  }
  return true;
}

void ShopCatalogService::SetNeedReinit() {
  version_.clear();
  isInitialized_ = false;
}

ProductPtr ShopCatalogService::GetProduct(const QString& id) const {
  if (!isInitialized_) return nullptr;
  for (const ProductList* category : {&rubies_, &features_, &coins_, &jokers_}) {
    // An id found in two categories yields the product from the earlier list in this loop.
    const auto found = std::ranges::find(*category, id, &StoreProduct::id);
    if (found != category->end()) return *found;
  }
  return nullptr;
}

// A cancelled request ends without a callback, so only the network layer can tell.
bool ShopCatalogService::IsRetrievingProducts() const {
  return std::ranges::count(SvcNetwork::Instance().PendingRequests(), request_) > 0;
}

void ShopCatalogService::OnReply(const std::shared_ptr<dto::StoreProductsResponseDto>& reply) {
  // Cleared before the listeners are told, so a `GetProducts` call from their callback no longer
  // has the finished request to look for.
  request_ = nullptr;
  timeSinceLastUpdate_ = Time::RealTime();
  // A reply without a version says that nothing has changed.
  if (!reply->version.isNull()) {
    version_ = reply->version;
    rubies_ = ToStoreProducts(reply->ruby, ProductContentType::NONE);
    features_ = ToStoreProducts(reply->features, ProductContentType::NONE);
    coins_ = ToStoreProducts(reply->coins, ProductContentType::COINS);
    jokers_ = ToStoreProducts(reply->jokers, ProductContentType::JOKERS);
  }
  // Set after an unchanged reply too, which makes the kept lists current for another period.
  isInitialized_ = true;
  Deliver();
}

// `isInitialized_` stays false here, so the next `GetProducts` asks again.
void ShopCatalogService::OnError(const std::shared_ptr<dto::ErrorResponseDto>& error) {
  Log::Warning("[ShopCatalogService] Cannot get the products: {0}", error->code);
  request_ = nullptr;
  TavlinEvents::TrackShopError(TrackingErrorCode::ERROR_SHOP_GET_PRODUCT_LIST);
  TellListeners([&](auto& listener) { listener.OnGetProductsError(error->message); });
}

void ShopCatalogService::Deliver() {
  TellListeners([this](auto& listener) {
    // All four lists have the same type, so a wrong order would compile unnoticed.
    listener.OnGetProductsSuccess(rubies_, coins_, jokers_, features_);
  });
}

void ShopCatalogService::TellListeners(const std::function<void(IShopCatalogListener&)>& tell) {
  // Walks a reversed copy, since a callback may register or unregister listeners; the check then
  // passes over one that has left meanwhile and may no longer exist.
  for (IShopCatalogListener* listener : QList(listeners_.rbegin(), listeners_.rend())) {
    if (listeners_.contains(listener)) tell(*listener);
  }
}

}  // namespace tavlin
