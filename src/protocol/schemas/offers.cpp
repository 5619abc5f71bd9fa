/*
 * Describes shop offers, exchange rates and sponsor settings. Roots and nested schemas are mixed,
 * and numbering habits differ between them: some start at 0, one leaves a gap and one is not
 * listed in ascending order. The explicit number in each call is therefore the only thing to rely
 * on.
 */
#include "protocol/dto/offers.h"

#include "protocol/pruvel/describe.h"

namespace tavlin::dto {

using pruvel::Nested;
using pruvel::Root;

constinit const Schema ChangeRateResponse::kSchema =
    Root<ChangeRateResponse>("ChangeRateResponse", 1192362289, [](auto& o, auto field) {
      field(1, o.coins);
      field(2, o.jokers);
    });

constinit const Schema Consumable::kSchema =
    Nested<Consumable>("Consumable", [](auto& o, auto field) {
      // Numbering starts at 0 in this schema and in NonConsumable, so `name` is 1 although it is
      // the second member.
      field(0, o.quantity);
      field(1, o.name);
    });

constinit const Schema NonConsumable::kSchema =
    Nested<NonConsumable>("NonConsumable", [](auto& o, auto field) {
      field(0, o.value);
      field(1, o.name);
    });

constinit const Schema ProductsPack::kSchema =
    Root<ProductsPack>("ProductsPack", 1196272061, [](auto& o, auto field) {
      field(1, o.id);
      field(2, o.price);
      field(3, o.currency);
      field(4, o.version);
      // `info` is the fifth call but has number 6, as the numbers go from 4 to 6.
      field(6, o.info);
    });

constinit const Schema Products::kSchema =
    Nested<Products>("Products", [](auto& o, auto field) { field(1, o.products); });

constinit const Schema ProductData::kSchema =
    Nested<ProductData>("ProductData", [](auto& o, auto field) {
      field(1, o.id);
      // Calls reach `field` in the order written, so a visitor sees the numbers as 1, 6, 2, 3, 4,
      // 5. Sorting these lines would leave the pairs intact but change that order.
      field(6, o.description);
      field(2, o.price);
      field(3, o.versionMin);
      field(4, o.affect);
      field(5, o.value);
    });

// Has the same single member as Products, `products` at 1, but is a root and so also takes a
// number.
constinit const Schema ShopSettings::kSchema = Root<ShopSettings>(
    "ShopSettings", 514259289, [](auto& o, auto field) { field(1, o.products); });

constinit const Schema SponsorPaySpace::kSchema =
    Nested<SponsorPaySpace>("SponsorPaySpace", [](auto& o, auto field) {
      field(1, o.name);
      field(2, o.current);
      field(3, o.max);
      field(4, o.rewardedCount);
      field(5, o.rewardedItem);
      field(6, o.enabled);
    });

constinit const Schema SponsorPaySettingsResponse::kSchema = Root<SponsorPaySettingsResponse>(
    "SponsorPaySettingsResponse", 2006056178, [](auto& o, auto field) { field(1, o.item); });

}  // namespace tavlin::dto
