/*
 * Builds shop products from catalogue entries and words their price. `From` leaves the localised
 * texts empty, so `PriceText` then composes the price from number and currency, with `PriceCount`
 * choosing between singular and plural.
 */
#include "leagues_shop/catalogue/store_product.h"

#include <cmath>

#include "foundation/localization/locale_utils.h"
#include "foundation/localization/localization.h"
#include "protocol/dto/shop.h"

namespace tavlin {
namespace {

constexpr auto NonConsumableKey = "nc";
constexpr auto PackKey = "p";

}  // namespace

ProductPtr StoreProduct::From(const dto::ProductDto& entry, ProductContentType content) {
  // "nc" and "p" count as lasting; any other type, an empty one too, becomes a consumable.
  const bool lasting = entry.type == NonConsumableKey || entry.type == PackKey;
  return std::make_shared<StoreProduct>(
      StoreProduct{.id = entry.id,
                   .productType = lasting ? ProductType::NonConsumable : ProductType::Consumable,
                   .quantity = entry.quantity,
                   .offered = entry.offered,
                   .currency = entry.currency,
                   .isVirtual = entry.isVirtual,
                   .price = entry.price,
                   .name = entry.name,
                   .stopAdsDuration = entry.stopAdsDuration,
                   .productContentType = content});
}

QString StoreProduct::PriceText() const {
  if (!localizedPrice.isEmpty()) return localizedPrice;
  // The no-break space keeps number and currency on one line; without a localised name the
  // currency's raw code is shown.
  return LocaleUtils::Shown(price) + QChar::Nbsp +
         LocaleUtils::GetCurrencyLocale(currency, PriceCount()).value_or(currency);
}

qint64 StoreProduct::PriceCount() const {
  // A price with a fraction names its currency as many do.
  constexpr qint64 kMany = 2;
  // 1.0 gives 1 and 1.5 gives 2; a plain cast would turn 1.5 into 1 and pick the singular.
  return price == std::trunc(price) ? static_cast<qint64>(price) : kMany;
}

QString StoreProduct::ToString() const {
  // The placeholders are numbered in the order of the arguments, so a new field needs both, at
  // matching places.
  return Format(
      "[StoreProduct: id={0}, productType={1}, productContentType={2}, price={3}, quantity={4}, "
      "offered={5}, currency={6}, localizedPrice={7}, localizedTitle={8}, "
      "localizedDescription={9}, isVirtual={10}, name={11}, stopAdsDuration={12}]",
      id, productType == ProductType::Consumable ? "Consumable" : "NonConsumable",
      productContentType, price, quantity, offered, currency, localizedPrice, localizedTitle,
      localizedDescription, isVirtual, name, stopAdsDuration);
}

}  // namespace tavlin
