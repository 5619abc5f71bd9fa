// The purse, and what rubies buy.

#include "protocol/dto/shop.h"

#include "local_server/operations/routes.h"
#include "protocol/dto/inventory.h"

namespace tavlin::server {
namespace {

// A client that sends this number as "v" gets no products back, so a change to kProducts reaches
// it only if this number changes too.
constexpr int kCatalogueVersion = 1;

// A product gives either coins or jokers, not both: Catalogue picks the list by whether coins is
// zero, and shows the sum of the two as the quantity.
struct Product {
  const char* id;
  int rubies = 0;
  int coins = 0;
  int jokers = 0;
  /// The part of the coins or jokers that is shown as a gift.
  int offered = 0;
  int days_without_ads = 0;
};

// The offered part is already in the amount and is not added on purchase: coins.3000 adds 3000
// coins, 600 of them shown as a gift.
constexpr std::array kProducts{
    Product{.id = "coins.250", .rubies = 5, .coins = 250},
    Product{.id = "coins.1200", .rubies = 20, .coins = 1200, .days_without_ads = 1},
    Product{.id = "coins.5000", .rubies = 70, .coins = 5000, .days_without_ads = 7},
    Product{.id = "coins.3000", .rubies = 40, .coins = 3000, .offered = 600, .days_without_ads = 3},
    Product{.id = "jokers.5", .rubies = 5, .jokers = 5},
    Product{.id = "jokers.25", .rubies = 20, .jokers = 25, .days_without_ads = 1},
    Product{.id = "jokers.100", .rubies = 70, .jokers = 100, .days_without_ads = 7},
    Product{.id = "jokers.60", .rubies = 40, .jokers = 60, .offered = 10, .days_without_ads = 3},
};

dto::StoreProductsResponseDto Catalogue(const Call& call) {
  const auto none = dto::List<dto::ProductDto>::Empty();
  dto::StoreProductsResponseDto catalogue{none, none, none, none, none};
  // A reply without a version says that the client's copy is current.
  if (call.OptionalText("v") == QString::number(kCatalogueVersion)) return catalogue;

  // Set only after the early return above, since a missing version is what tells the client to
  // keep its copy.
  catalogue.version = QString::number(kCatalogueVersion);
  for (const Product& product : kProducts) {
    (product.coins ? catalogue.coins : catalogue.jokers)
        .push_back(dto::ProductDto{.id = product.id,
                                   .price = static_cast<float>(product.rubies),
                                   .quantity = product.coins + product.jokers,
                                   .currency = "RUBY",
                                   .offered = product.offered,
                                   .isVirtual = true,
                                   .type = "c",
                                   .name = product.id,
                                   .stopAdsDuration = product.days_without_ads});
  }
  return catalogue;
}

dto::StoreVersionResponseDto Version(const Call&) { return {kCatalogueVersion}; }

dto::UserInventoryResponseDto Inventory(const Call& call) {
  const Player player = call.CallerOrNobody();
  // The time left, not a moment, despite the name of the field it fills. Once ads_off_until has
  // passed, the difference is negative and is raised to 0, which also turns stopAds off.
  const int64_t seconds_without_ads = std::max<int64_t>(0, player.ads_off_until - call.world.Now());
  return {.jokerCount = player.jokers,
          .coinsCount = player.coins,
          .rubyCount = player.rubies,
          .stopAds = seconds_without_ads > 0,
          .stopAdsUntil = seconds_without_ads};
}

// The client names only the product. Price and contents come from kProducts, and both checks come
// before the purse is touched.
dto::UserInventoryResponseDto Purchase(const Call& call) {
  Player player = call.Caller();
  const QString id = call.Text("productId");
  const auto product =
      std::ranges::find_if(kProducts, [&](const Product& p) { return id == p.id; });
  Require(product != kProducts.end(), code::kBadRequest, "there is no such product");
  Require(player.rubies >= product->rubies, code::kCannotAfford, "not enough rubies");

  player.rubies -= product->rubies;
  player.coins += product->coins;
  player.jokers += product->jokers;
  // Days are added to whichever is later, now or the end of the time already bought. With 2 days
  // left, a 7 day product gives 9; once the time has run out, it gives 7 from now. A product of 0
  // days leaves the time left unchanged.
  player.ads_off_until =
      std::max(player.ads_off_until, call.world.Now()) + int64_t{product->days_without_ads} * kDay;
  // Has to come before Inventory, which asks for the player again and does not see this local
  // copy.
  call.world.players.Save(player);
  return Inventory(call);
}

}  // namespace

// Purchase alone acts, so it alone goes through AnswerOnce: the same request repeated with its
// requestKey does not take the rubies twice.
Routes ShopRoutes() {
  return {{"/rest/settings/shop", Catalogue, Asked::kToRead},
          {"/rest/settings/shop/version", Version, Asked::kToRead},
          {"/rest/player/inventory", Inventory, Asked::kToRead},
          {"/rest/shop/virtual/purchase", Purchase}};
}

}  // namespace tavlin::server
