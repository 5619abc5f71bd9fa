#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "leagues_shop/catalogue/shop_catalog_service.h"

namespace tavlin {

/// Sells the catalogue's products for rubies on behalf of the screen that it lies in: sorts them
/// into lists, asks before a purchase and tells how it went.
class InAppController : public Component, public IShopCatalogListener {
  Q_OBJECT
  Q_PROPERTY(bool confirmPurchasePopupsEnabled MEMBER confirmPurchasePopupsEnabled_)
  Q_PROPERTY(bool infoPopupsEnabled MEMBER infoPopupsEnabled_)

 public:
  /// An outcome that comes with a popup is raised twice: as it opens, and as it is dismissed.
  enum class UserPopupStatus { NO_POPUP, PENDING, OK_DISMISSED };

  /// The virtual packs, by ascending quantity.
  const ProductList& CoinItems() const { return coinItems_; }
  const ProductList& CoinOfferedItems() const { return coinOfferedItems_; }
  const ProductList& JokerItems() const { return jokerItems_; }
  const ProductList& JokerOfferedItems() const { return jokerOfferedItems_; }
  const ProductList& FeatureItems() const { return featureItems_; }
  /// Such as "Coins", offered packs included. Null for a feature.
  QString GetLocalizedItemCategory(const ProductPtr& item) const;

  void PurchaseItem(const ProductPtr& item);
  void PurchaseItem(const QString& productId) { PurchaseItem(catalog_->GetProduct(productId)); }
  /// Without asking.
  void DoPurchaseVirtualItem(const ProductPtr& item);

  void OnGetProductsSuccess(const ProductList& rubies, const ProductList& coins,
                            const ProductList& jokers, const ProductList& features) override;
  void OnGetProductsError(const QString& message) override;

  /// At each delivery of the catalogue, with whether it came.
  Event<bool, UserPopupStatus> OnInAppInitialized;
  Event<> OnInAppStoreTimeout;
  Event<const ProductPtr&, UserPopupStatus> OnInAppPurchaseSuccess;
  Event<const ProductPtr&, const QString&, const std::shared_ptr<dto::ErrorResponseDto>&,
        UserPopupStatus>
      OnInAppPurchaseFailed;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void OnTimeout();
  void FailInitialization();
  void OnPurchased(const ProductPtr& item, const QString& category);
  void OnPurchaseFailed(const ProductPtr& item,
                        const std::shared_ptr<dto::ErrorResponseDto>& error);
  /// A purchase that got no answer, whose fate the text tells: one popup, and the failure.
  void ShowPurchaseOutcome(const QString& textKey, const ProductPtr& item,
                           const std::shared_ptr<dto::ErrorResponseDto>& error);

  IShopCatalogService* catalog_ = nullptr;
  ProductList rubyItems_;
  ProductList coinItems_;
  ProductList coinOfferedItems_;
  ProductList jokerItems_;
  ProductList jokerOfferedItems_;
  ProductList featureItems_;
  bool initDone_ = false;
  bool initDidTimeout_ = false;
  bool confirmPurchasePopupsEnabled_ = true;
  bool infoPopupsEnabled_ = true;
};

/// Tells the player what became of a purchase whose answer had been awaited, wherever they are.
void TellNewsOfPurchases();

namespace PopupStatusExtensions {

inline bool IsPending(InAppController::UserPopupStatus status) {
  return status == InAppController::UserPopupStatus::PENDING;
}
/// True once for each outcome.
inline bool IsNoneOrDismissed(InAppController::UserPopupStatus status) {
  return !IsPending(status);
}

}  // namespace PopupStatusExtensions

}  // namespace tavlin
