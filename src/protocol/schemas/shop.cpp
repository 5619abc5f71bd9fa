/*
 * Describes the store: products, features and the deluxe version as nested schemas, and two root
 * responses, one with the full catalogue and one with just a version.
 */
#include "protocol/dto/shop.h"

#include "protocol/pruvel/describe.h"

namespace tavlin::dto {

using pruvel::Nested;
using pruvel::Root;

constinit const Schema ProductDto::kSchema =
    Nested<ProductDto>("ProductDto", [](auto& o, auto field) {
      field(1, o.id);
      field(2, o.price);
      field(3, o.quantity);
      field(4, o.currency);
      field(5, o.offered);
      field(6, o.isVirtual);
      field(7, o.type);
      field(8, o.items);
      field(9, o.name);
      field(10, o.stopAdsDuration);
    });

constinit const Schema FeatureDto::kSchema =
    Nested<FeatureDto>("FeatureDto", [](auto& o, auto field) { field(1, o.name); });

// `ruby`, `coins` and `jokers` are 1 to 3 here but 2 to 4 in StoreProductsResponseDto, where
// `products` comes first.
constinit const Schema DeluxeVersionDto::kSchema =
    Nested<DeluxeVersionDto>("DeluxeVersionDto", [](auto& o, auto field) {
      field(1, o.ruby);
      field(2, o.coins);
      field(3, o.jokers);
      field(4, o.includedFeatures);
    });

constinit const Schema StoreProductsResponseDto::kSchema =
    Root<StoreProductsResponseDto>("StoreProductsResponseDto", 1317417817, [](auto& o, auto field) {
      field(1, o.products);
      field(2, o.ruby);
      field(3, o.coins);
      field(4, o.jokers);
      field(5, o.features);
      field(6, o.deluxe);
      field(7, o.version);
    });

// `version` is 1 here and 7 in StoreProductsResponseDto, so the two responses can't share a
// reading by number.
constinit const Schema StoreVersionResponseDto::kSchema = Root<StoreVersionResponseDto>(
    "StoreVersionResponseDto", 2658865287, [](auto& o, auto field) { field(1, o.version); });

}  // namespace tavlin::dto
