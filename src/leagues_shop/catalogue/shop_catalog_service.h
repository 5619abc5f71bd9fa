#pragma once

#include <QObject>

#include "foundation/services/service_repository.h"
#include "leagues_shop/catalogue/store_product.h"
#include "server_client/network/i_request.h"

namespace tavlin {

class IShopCatalogListener {
 public:
  virtual ~IShopCatalogListener() = default;

  virtual void OnGetProductsSuccess(const ProductList& rubies, const ProductList& coins,
                                    const ProductList& jokers, const ProductList& features) = 0;
  virtual void OnGetProductsError(const QString& message) = 0;
};

/// What can be bought. Found in the `ServiceRepository`.
class IShopCatalogService : public Service {
 public:
  /// The newest listener is told first. Each must unregister before it ends.
  virtual void RegisterServiceListener(IShopCatalogListener* listener) = 0;
  virtual void UnregisterServiceListener(IShopCatalogListener* listener) = 0;

  /// Delivers the catalogue to every listener, at once or after a request. Always true.
  virtual bool GetProducts() = 0;
  /// Makes the next `GetProducts` fetch the whole catalogue.
  virtual void SetNeedReinit() = 0;
  /// Null for an unknown id, and while the catalogue is not current.
  virtual ProductPtr GetProduct(const QString& id) const = 0;
};

/// The game server's catalogue, which stays current for a while and for one player.
class ShopCatalogService final : public QObject, public IShopCatalogService {
 public:
  ShopCatalogService();

  void RegisterServiceListener(IShopCatalogListener* listener) override;
  void UnregisterServiceListener(IShopCatalogListener* listener) override;
  bool GetProducts() override;
  void SetNeedReinit() override;
  ProductPtr GetProduct(const QString& id) const override;

 private:
  bool IsRetrievingProducts() const;
  void OnReply(const std::shared_ptr<dto::StoreProductsResponseDto>& reply);
  void OnError(const std::shared_ptr<dto::ErrorResponseDto>& error);
  void Deliver();
  void TellListeners(const std::function<void(IShopCatalogListener&)>& tell);

  ProductList rubies_;
  ProductList features_;
  ProductList coins_;
  ProductList jokers_;
  QString version_;
  bool isInitialized_ = false;
  RequestPtr request_;
  double timeSinceLastUpdate_ = 0;
  QList<IShopCatalogListener*> listeners_;
};

}  // namespace tavlin
