#pragma once

#include <QString>

#include <memory>
#include <vector>

#include "foundation/model/product_content_type.h"
#include "protocol/dto/dto_fwd.h"

namespace tavlin {

enum class ProductType { Consumable, NonConsumable };

/// What is known of a product of the shop. Whoever holds one holds it read-only.
struct StoreProduct {
  /// A catalogue's entry, which has no display texts.
  static std::shared_ptr<const StoreProduct> From(const dto::ProductDto& entry,
                                                  ProductContentType content);

  /// `localizedPrice`, or else the price with the name of its currency.
  QString PriceText() const;
  /// The count by which the price's currency is named.
  qint64 PriceCount() const;
  QString ToString() const;

  QString id{};
  ProductType productType = ProductType::Consumable;
  /// With the offered part.
  int quantity = 0;
  int offered = 0;
  /// Of the price: "RUBY", "COINS" or "JOKERS".
  QString currency{};
  QString localizedPrice{};
  bool isVirtual = false;
  float price = 0;
  QString localizedTitle{};
  QString localizedDescription{};
  QString name{};
  /// The days without ads that come with it.
  int stopAdsDuration = 0;
  ProductContentType productContentType = ProductContentType::NONE;
};

using IStoreProduct = const StoreProduct;
using ProductPtr = std::shared_ptr<IStoreProduct>;
using ProductList = std::vector<ProductPtr>;

}  // namespace tavlin
