/*
 * Checks when the shop catalogue is fetched, reused and asked for again, and when a shop version
 * is announced. The fixture is the service's own listener: a reply is put in place, products are
 * asked for, the sandbox steps, and what was heard is compared. Requests are counted too, since a
 * reused catalogue and a fetched one sound the same.
 */
#include <gmock/gmock.h>

#include "leagues_shop/catalogue/shop_catalog_service.h"
#include "leagues_shop/catalogue/svc_version_shop.h"
#include "protocol/pruvel_helper.h"
#include "server_client/network/svc_network.h"
#include "support/fake_network_shell.h"
#include "support/foundation.h"
#include "support/recording_analytics.h"
#include "support/sandbox.h"

namespace tavlin::test {
namespace {

constexpr auto kShop = "/settings/shop";

struct Catalogue : testing::Test, IShopCatalogListener {
  Catalogue() {
    FakeNetworkShell::Install();
    Foundation::SignIn();
    service.RegisterServiceListener(this);
  }

  void OnGetProductsSuccess(const ProductList&, const ProductList& coins, const ProductList&,
                            const ProductList&) override {
    // What is heard is the number of coin products, so "1" here is a count and not the version
    // "1".
    heard << QString::number(coins.size());
  }
  void OnGetProductsError(const QString&) override { heard << "error"; }

  void Answer(const QString& version) {
    dto::StoreProductsResponseDto reply{.version = version};
    // A null version makes a reply without any product.
    if (!version.isNull())
      reply.coins = {dto::ProductDto{.id = "pack", .price = 2.5, .currency = "RUBY", .type = "p"}};
    foundation.http().Handle(kShop, HttpReply(PruvelHelper::serialize(reply)));
  }

  QString Ask() {
    service.GetProducts();
    sandbox.Step(2);
    return std::exchange(heard, {}).join(' ');
  }

  Sandbox sandbox;
  Foundation foundation{sandbox};
  RecordingAnalytics analytics;
  ShopCatalogService service;
  QStringList heard;
};

TEST_F(Catalogue, IsFetchedOnceAndReplacedWhenItIsOldOrThePlayerChanges) {
  Answer("1");
  // This call and the one in Ask both come before the sandbox steps, yet one result is heard and
  // one request is counted.
  service.GetProducts();
  EXPECT_EQ(Ask(), "1");
  EXPECT_EQ(Ask(), "1");
  EXPECT_EQ(foundation.http().Count(kShop), 1);
  const ProductPtr pack = service.GetProduct("pack");
  ASSERT_TRUE(pack);
  EXPECT_EQ(pack->productType, ProductType::NonConsumable);
  EXPECT_EQ(pack->productContentType, ProductContentType::COINS);
  EXPECT_EQ(pack->PriceText(), "2.5\u00a0rubies");

  sandbox.Advance(121, 1);
  EXPECT_EQ(Ask(), "1");
  EXPECT_EQ(foundation.http().Count(kShop), 2);
  EXPECT_EQ(foundation.http().Last(kShop).Param("v"), "1");

  Foundation::SignIn(8);
  EXPECT_FALSE(service.GetProduct("pack"));
  // This reply has neither version nor coins, so the one coin pack heard next comes from a
  // catalogue kept earlier.
  Answer({});
  EXPECT_EQ(Ask(), "1");
  EXPECT_EQ(foundation.http().Last(kShop).Param("v"), "");
  EXPECT_TRUE(service.GetProduct("pack"));
}

TEST_F(Catalogue, IsAskedForAgainAfterAnErrorOrACancelledRequest) {
  Answer("1");
  // A scripted reply serves one request, ahead of the standing one.
  foundation.http().Script(kShop, HttpReply({}, 500));
  EXPECT_EQ(Ask(), "error");
  service.GetProducts();
  SvcNetwork::Instance().Flush();
  EXPECT_EQ(Ask(), "1");
}

TEST_F(Catalogue, EachVersionIsAnnouncedUntilItWasSeen) {
  auto& versions = SvcVersionShop::Instance();
  versions.ShopVersionChange.Add(&service, [this](bool unseen) { heard << ToText(unseen); });
  const auto report = [&](qint64 version) {
    foundation.http().Script(
        "/shop/version", HttpReply(PruvelHelper::serialize(dto::StoreVersionResponseDto{version})));
    versions.LoadData();
    sandbox.Step(2);
  };
  // Version 1 is announced as unseen until ShopVersionHasBeenSeen is called, then as seen; version
  // 2 starts unseen again.
  report(1);
  report(1);
  versions.ShopVersionHasBeenSeen();
  report(1);
  report(2);
  EXPECT_EQ(heard.join(' '), "True True False True");
  EXPECT_FALSE(versions.ShopVersionHaveBeenSeen());
}

}  // namespace
}  // namespace tavlin::test
