#include "protocol/dto/shop.h"

#include <gmock/gmock.h>

#include "engine/scene/rect_transform.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_rect.h"
#include "foundation/model/app_context.h"
#include "leagues_shop/catalogue/shop_catalog_service.h"
#include "leagues_shop/favorites/favorite_controller.h"
#include "leagues_shop/rating/svc_app_rating.h"
#include "leagues_shop/sharing/friend_code_native_sharing_controller.h"
#include "leagues_shop/shop/svc_special_shop.h"
#include "server_client/player_data/svc_player_friends_stats.h"
#include "server_client/player_data/svc_player_inventory.h"
#include "shell/app_root/tavlin_app_root.h"
#include "shell/popups/svc_popup.h"
#include "support/edited_replies.h"
#include "support/league_steps.h"

namespace tavlin::test {
namespace {

using Catalogue = dto::StoreProductsResponseDto;

constexpr auto kCatalogue = "/settings/shop";
constexpr auto kPurchase = "/shop/virtual/purchase";

void OpenShop(App& app, const QString& parameters = {}) {
  TavlinAppRoot::Root()->SwitchToLevel("Shop", parameters);
  app.WaitForLevel("Shop");
}

QStringList Packs(const App& app, const QString& list) {
  QStringList ids;
  for (const SceneObject* entry : Children(app.Find(list))) ids << entry->objectName();
  return ids;
}

TEST(ShopJourney, APackIsBoughtOnceAfterAConfirmation) {
  App app({.scenario = "returning"});
  EditReplies<Catalogue>(app, kCatalogue, [](Catalogue& catalogue) {
    std::ranges::reverse(catalogue.coins);
    catalogue.coins.push_back(dto::ProductDto{.id = "for.money"});
  });
  ArriveHomeUndisturbed(app);
  app.Click("coins");
  app.WaitForLevel("Shop");
  Look(app, "shop");
  EXPECT_TRUE(app.Shows("offers/new"));
  EXPECT_EQ(Packs(app, "offers"), QStringList({"jokers.60", "coins.3000"}));
  EXPECT_EQ(Packs(app, "coinPacks"), QStringList({"coins.250", "coins.1200", "coins.5000"}));
  EXPECT_TRUE(app.Text("coins.3000").startsWith("3,000\ncoins\n2,400\n+\n600"));
  const dto::UserInventoryResponseDto before = *SvcPlayerInventory::Instance().Data();

  app.Click("coins.3000/buy");
  EXPECT_TRUE(app.Text().contains("Buy this pack of 3000 for 40 Rubies?"));
  app.Click("cancel");
  app.Click("coins.1200/buy");
  Look(app, "shop_confirmation");
  const QPointF yes = WorldRect(app.Find("valid")).center();
  app.Click(yes);
  app.Click(yes);
  app.Settle();
  Look(app, "shop_bought");
  EXPECT_EQ(app.http().Count(kPurchase), 1);
  EXPECT_EQ(app.Text("rubies").toInt(), before.rubyCount - 20);
  EXPECT_EQ(app.Text("coins").remove(',').toInt(), before.coinsCount + 1200);
  app.Click("valid");

  ServiceRepository::GetService<IShopCatalogService>().GetProducts();
  app.Settle();
  EXPECT_EQ(Packs(app, "coinPacks").size(), 3);

  app.Click("back");
  app.WaitForLevel("Home");
  OpenShop(app, "GoToEnd=true");
  Look(app, "shop_end");
  EXPECT_FALSE(app.Shows("offers/new"));
  const auto* scroll = GetComponent<ScrollRect>(app.Find("shopAvailable"));
  EXPECT_NEAR(scroll->offset().y(), scroll->range().y(), 1);
}

TEST(ShopJourney, AnEmptyPurseLeadsToTheShopWhichRefuses) {
  App app({.scenario = "empty-purse"});
  ArriveHomeUndisturbed(app);
  auto& prompts = SvcSpecialShop::Instance();
  int gave_up = 0;
  const Action give_up = [&] { ++gave_up; };
  prompts.ShowNoMoreCoinsPopup({}, give_up);
  Look(app, "out_of_coins");
  app.Click("cancel");
  prompts.ShowNoMoreJokerPopup(
      {}, give_up, EPlayerColor::BLUE, "TINKO", [] {}, 0);
  Look(app, "out_of_jokers");
  EXPECT_FALSE(app.Shows("watchVideo"));
  app.Click("pass");
  EXPECT_EQ(gave_up, 2);

  prompts.ShowNoMoreJokerPopup(
      {}, give_up, EPlayerColor::BLUE, "TINKO", [] {}, 1);
  EXPECT_TRUE(app.Shows("watchVideo"));
  app.Click("buyJokers");
  app.WaitForLevel("Shop");
  app.Click("back");
  app.WaitForLevel("Home");
  prompts.ShowNoMoreCoinsPopup({}, {});
  app.Click("valid");
  app.WaitForLevel("Shop");

  app.Click("jokers.100/buy");
  app.Click("valid");
  app.WaitForPopup("retry_Txt.Popup.Message.NotEnoughtRuby");
  Look(app, "shop_refused");
  EXPECT_EQ(gave_up, 2);
}

TEST(ShopJourney, ACatalogueThatIsLateFailsOrIsEmptySaysSo) {
  App app({.scenario = "returning"});
  ArriveHomeUndisturbed(app);
  const auto expect_failure = [&] {
    TavlinAppRoot::Root()->SwitchToLevel("Shop");
    ASSERT_TRUE(app.AdvanceUntil([&] { return app.Text().contains("could not be loaded"); }));
    app.http().Release(kCatalogue);
    app.Click("valid");
    app.Settle();
    EXPECT_EQ(app.Level(), "Home");
    ServiceRepository::GetService<IShopCatalogService>().SetNeedReinit();
  };
  app.http().Hold(kCatalogue);
  expect_failure();
  app.http().Script(kCatalogue, HttpReply({}, 500));
  expect_failure();

  EditReplies<Catalogue>(app, kCatalogue,
                         [](Catalogue& catalogue) { catalogue = {.version = "9"}; });
  OpenShop(app);
  Look(app, "shop_empty");
  EXPECT_TRUE(app.Shows("shopNotAvailable"));
}

TEST(RatingJourney, ThePromptComesAfterEnoughWordsUntilItIsAnswered) {
  App app({.scenario = "returning"});
  ArriveHomeUndisturbed(app);
  auto& rating = SvcAppRating::Instance();
  for (const char* answer : {"Not now", "Rate Tavlin"}) {
    for (int word = 0; word < 40; ++word) {
      ASSERT_FALSE(rating.NeedToSuggestRating());
      rating.Progress();
    }
    OpenShop(app);
    app.Click("back");
    app.WaitForPopup(SvcAppRating::RATING_POPUP_KEY);
    Look(app, "rating");
    const auto labels = GetComponentsInChildren<Label>(app.Find(SvcAppRating::RATING_POPUP_KEY));
    app.Click(WorldRect(*std::ranges::find(labels, answer, &Label::text)).center());
    app.WaitUntilGone(SvcAppRating::RATING_POPUP_KEY);
  }
  ASSERT_EQ(app.platform().urls().opened.size(), 1);
  EXPECT_TRUE(app.platform().urls().opened[0].toString().startsWith("market://details?id="));
}

TEST(FavoriteJourney, TheStarFollowsTheServer) {
  App app({.scenario = "full-list"});
  ArriveHomeUndisturbed(app);
  auto& friends = SvcPlayerFriendsStats::Instance();
  const QString code = friends.Data()->items.front()->publicId;
  auto* star =
      GetComponent<FavoriteController>(app.Load("FavoriteToggle { objectName: 'star'; y: 600 }"));
  star->Init(true, code);
  for (const bool favorite : {false, true}) {
    app.Click("star");
    EXPECT_EQ(star->isFavorite(), favorite);
    app.Settle();
    app.Advance(1.5, 0.1);
    EXPECT_EQ(friends.IsFriend(code), favorite);
  }

  app.http().Script("/friend/delete", HttpReply({}, 500));
  app.Click("star");
  app.Settle();
  EXPECT_TRUE(star->isFavorite());
}

TEST(SharingJourney, ATextIsFetchedOnceForEachLanguageAndAgainAfterAFailure) {
  constexpr auto kInvitation = "/settings/share/deep_link";
  App app({.scenario = "returning"});
  ArriveHomeUndisturbed(app);
  auto* sharing = AddComponent<FriendCodeNativeSharingController>(CreateObject("sharing"));
  app.http().Script(kInvitation, HttpReply({}, 500));
  sharing->OnInvite();
  app.Settle();
  EXPECT_FALSE(app.Shows("shareSheet"));
  EXPECT_NE(app.PopupKey(), "");
  DismissPopups(app);

  for (const auto& [locale, requests] : {std::pair("en_US", 2), {"en_US", 2}, {"en_UK", 3}}) {
    AppContext::Instance().UserSettings().SetLocale(locale);
    sharing->OnInvite();
    app.Settle();
    Look(app, "share_invitation");
    EXPECT_THAT(app.Text("shareSheet/sharedText").toStdString(), testing::HasSubstr("Tavlin"));
    EXPECT_EQ(app.http().Count(kInvitation), requests);
    app.Click("shareSheet/close");
  }
}

}  // namespace
}  // namespace tavlin::test
