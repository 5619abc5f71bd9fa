/*
 * Fills a pack's row with its quantity, name and price, then lets the base class show the image
 * and ad-free days.
 */
#include "leagues_shop/shop/shop_entry_controller.h"

#include "engine/core/log.h"
#include "foundation/localization/locale_utils.h"

namespace tavlin {

TAVLIN_QML_TYPE(ShopEntryController)

void ShopEntryController::SetProduct(ProductPtr product) {
  product_ = std::move(product);
  // A null product leaves the labels as they were.
  if (!product_) return;
  Log::Info(product_->ToString());
  const bool jokers = product_->productContentType != ProductContentType::COINS;
  // The no-break space keeps number and name on one line.
  Write(label_, Number(product_->quantity) + QChar::Nbsp +
                    LocaleUtils::Get(ContentKey(jokers, product_->quantity)));
  Write(amount_, product_->PriceText());
  ShowContentImage();
  ShowStopAds();
}

}  // namespace tavlin

#include "moc_shop_entry_controller.cpp"
