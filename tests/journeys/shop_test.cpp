/*
 * Follows purchases, offers, favourites, ratings and shared texts from the click to the server and
 * back. Most tests start undisturbed at home, script, hold or edit a reply, and then compare the
 * screen with the inventory and the number of requests. An offer made when coins run out has a
 * state that outlives its popup: until it ends, further shortfalls ask nothing, so the tests tell
 * a finished offer from an open one by whether the next shortfall asks. Once the big offer has
 * been shown, the plain question takes its place during a cooldown.
 */
#include "protocol/dto/shop.h"

#include <batch_generated.h>
#include <gmock/gmock.h>

#include "accounts/local_player.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_rect.h"
#include "foundation/localization/locale_utils.h"
#include "foundation/model/app_context.h"
#include "leagues_shop/catalogue/shop_catalog_service.h"
#include "leagues_shop/favorites/favorite_controller.h"
#include "leagues_shop/rating/svc_app_rating.h"
#include "leagues_shop/shop/svc_special_shop.h"
#include "local_server/game_server.h"
#include "server_client/player_data/svc_player_friends_stats.h"
#include "server_client/player_data/svc_player_inventory.h"
#include "shell/app_root/tavlin_app_root.h"
#include "shell/levels/view_loader_manager.h"
#include "shell/popups/svc_popup.h"
#include "support/bet_steps.h"
#include "support/edited_replies.h"
#include "support/game_steps.h"
#include "support/league_steps.h"

namespace tavlin::test {
namespace {

using Catalogue = dto::StoreProductsResponseDto;

constexpr auto kCatalogue = "/settings/shop";
constexpr auto kLoadGame = "/game/load2";
constexpr auto kPurchase = "/shop/virtual/purchase";

void OpenShop(App& app, const QString& parameters = {}) {
  // Goes straight to the level without a button, so it works from any screen and can pass
  // parameters.
  TavlinAppRoot::Root()->SwitchToLevel("Shop", parameters);
  app.WaitForLevel("Shop");
}

/// The screens from which, as the collector has heard, the shop was opened.
QStringList ShopOrigins(App& app) {
  QStringList origins;
  for (const QByteArray& bytes : app.server().CollectedBatches()) {
    // A batch without events of this kind has no list at all, hence the null check.
    const auto* events = Kestra::Analytics::Data::GetBatch(bytes.constData())->custom_events();
    if (!events) continue;
    for (const auto* event : *events) {
      if (event->name()->str() != "navigation" || !event->parameters()) continue;
      QHash<QString, QString> values;
      for (const auto* parameter : *event->parameters()) {
        // A parameter that holds another type has no string and is left out.
        if (parameter->value_string())
          values[parameter->name()->c_str()] = parameter->value_string()->c_str();
      }
      // An absent key reads as an empty string, so an event without a current screen does not
      // match.
      if (values["current_screen"] == "Shop") origins << values["origin_screen"];
    }
  }
  return origins;
}

QStringList Packs(const App& app, const QString& list) {
  QStringList ids;
  // The ids come in the order of the entries in the scene, so comparing lists also checks the
  // sorting.
  for (const SceneObject* entry : Children(app.Find(list))) ids << entry->objectName();
  return ids;
}

TEST(ShopJourney, APackIsBoughtOnceAfterAConfirmation) {
  App app({.scenario = "returning"});
  // Set up before the shop asks for its catalogue. The packs arrive in reverse, with one that has
  // nothing but an id; the shop must still list them by rising quantity and leave that one out.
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
  // The pack's total is its base and bonus together: 2,400 + 600 = 3,000.
  EXPECT_TRUE(app.Text("coins.3000").startsWith("3,000\ncoins\n2,400\n+\n600"));
  // Copied by value, so the purchase cannot change the amounts that it is compared with.
  const dto::UserInventoryResponseDto before = *SvcPlayerInventory::Instance().Data();

  app.Click("coins.3000/buy");
  EXPECT_TRUE(app.Text().contains("Buy this pack of 3,000\u00a0coins for 40\u00a0rubies?"))
      << app.Text();
  // Cancelling must cost nothing; the single purchase counted below belongs to the other pack.
  app.Click("cancel");
  app.Click("coins.1200/buy");
  Look(app, "shop_confirmation");
  // The place is remembered because the second click comes when the button may already be closing.
  // It must not buy again.
  const QPointF yes = WorldRect(app.Find("valid")).center();
  app.Click(yes);
  app.Click(yes);
  app.Settle();
  Look(app, "shop_bought");
  EXPECT_EQ(app.http().Count(kPurchase), 1);
  // The pack of 1,200 coins costs 20 rubies, so a double purchase would show in both balances as
  // well as in the count.
  EXPECT_EQ(app.Text("rubies").toInt(), before.rubyCount - 20);
  EXPECT_EQ(app.Text("coins").remove(',').toInt(), before.coinsCount + 1200);
  app.Click("valid");

  // Asking for the products again must not add the same packs a second time.
  ServiceRepository::GetService<IShopCatalogService>()->GetProducts();
  app.Settle();
  EXPECT_EQ(Packs(app, "coinPacks").size(), 3);

  app.Click("back");
  app.WaitForLevel("Home");
  OpenShop(app, "GoToEnd=true");
  Look(app, "shop_end");
  // The mark for new offers has been seen on the first visit and is gone on the second.
  EXPECT_FALSE(app.Shows("offers/new"));
  const auto* scroll = GetComponent<ScrollRect>(app.Find("shopAvailable"));
  // The list has been scrolled as far as it goes, give or take one unit.
  EXPECT_NEAR(scroll->offset().y(), scroll->range().y(), 1);
}

/// The texts on screen with a number of four figures or more that is written without the groups of
/// the language, leaving out the player's own name.
QStringList UngroupedNumbers(App& app) {
  // Finds "1200" but not "1,200", which has no four digits in a row. The look-behind also passes
  // over digits that follow a separator, as in "0.12345", and stops a match from starting inside a
  // longer number.
  static const QRegularExpression kUngrouped(R"((?<![\d.,\x{202f}\x{a0}])\d{4,})");
  QStringList found;
  for (const QString& text : app.Text().split('\n')) {
    // The name is excused only where it is the whole line, since it may contain digits of its own.
    if (text != LocalPlayerOrEmpty()->Name() && text.contains(kUngrouped)) found << text;
  }
  return found;
}

class ShopInLanguage : public testing::TestWithParam<const char*> {};

// The purchase question writes the pack as the list above it does, and so does every count shown.
TEST_P(ShopInLanguage, WritesEachQuantityAsTheListDoes) {
  App app({.scenario = "high-level", .locale = GetParam()});
  ArriveHomeUndisturbed(app);
  EXPECT_THAT(UngroupedNumbers(app), testing::IsEmpty());
  OpenNewGame(app, "versusRandom", "BetChoiceV2");
  app.Advance(1);
  Look(app, QString("bets_%1").arg(GetParam()));
  // Shows that a stake of four figures is on screen, so the search for ungrouped numbers has
  // something to find.
  EXPECT_TRUE(app.Text("BetChoiceV2").contains(LocaleUtils::Shown(1000)));
  EXPECT_THAT(UngroupedNumbers(app), testing::IsEmpty());

  OpenShop(app);
  Look(app, QString("shop_%1").arg(GetParam()));
  EXPECT_THAT(UngroupedNumbers(app), testing::IsEmpty());
  // The first line of the entry holds the quantity and the word for coins, the part that the
  // question has to repeat.
  const QString pack = app.Text("coins.1200").section('\n', 0, 0);
  // The no-break space keeps the number and its unit on one line.
  EXPECT_EQ(pack, LocaleUtils::Shown(1200) + QChar::Nbsp + LocaleUtils::Get("Txt.Shop.Coins"));
  app.Click("coins.1200/buy");
  Look(app, QString("shop_confirmation_%1").arg(GetParam()));
  const QString question = app.Text(app.PopupKey());
  EXPECT_TRUE(question.contains(pack)) << question;
  EXPECT_TRUE(question.contains(QChar::Nbsp + LocaleUtils::Get("labelRubis"))) << question;
  EXPECT_THAT(UngroupedNumbers(app), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(In, ShopInLanguage, testing::Values("de_DE", "fr_FR"));

// The singular words expected in one language, as they stand after the number 1.
struct OneOfEach {
  const char* locale;
  const char* joker;
  const char* ruby;
};

class ShopForOne : public testing::TestWithParam<OneOfEach> {};

// A pack of one joker for one ruby names both in the singular, in the list and in the question.
TEST_P(ShopForOne, NamesASingleJokerAndRubyInTheSingular) {
  const auto [locale, joker, ruby] = GetParam();
  App app({.scenario = "returning", .locale = locale});
  EditReplies<dto::StoreProductsResponseDto>(app, "/settings/shop", [](auto& catalogue) {
    for (auto& product : catalogue.jokers) {
      // Sets both the quantity and the price to 1, so one entry tests both words.
      if (product->id == "jokers.5") product->quantity = product->price = 1;
    }
  });
  ArriveHomeUndisturbed(app);
  OpenShop(app);
  app.Settle();
  const QString row = app.Text("jokers.5");
  // The line break after the word matters: without it, "1 Jokers" would also begin as expected.
  EXPECT_TRUE(row.startsWith(QString("1\u00a0") + joker + "\n")) << row;
  EXPECT_TRUE(row.endsWith(QString("1\u00a0") + ruby)) << row;
  app.Click("jokers.5/buy");
  const QString question = app.Text(app.PopupKey());
  // The space after the word rules out a plural in the same way as the line break does in the
  // list.
  EXPECT_TRUE(question.contains(QString("1\u00a0") + joker + " ")) << question;
  EXPECT_TRUE(question.contains(QString("1\u00a0") + ruby)) << question;
}

INSTANTIATE_TEST_SUITE_P(In, ShopForOne,
                         testing::Values(OneOfEach{"de_DE", "Joker", "Rubin"},
                                         OneOfEach{"fr_FR", "joker", "rubis"},
                                         OneOfEach{"en_US", "joker", "ruby"}),
                         [](const auto& info) { return std::string(info.param.locale); });

TEST(ShopJourney, AStakeBeyondThePurseLeadsToTheShopWhichRefuses) {
  App app({.scenario = "empty-purse"});
  ArriveHomeUndisturbed(app);
  OpenNewGame(app, "versusRandom", "BetChoiceV2");
  app.Click("betPebble");
  // The first shortfall brings the offer. Turned down, it leaves the player on the stakes, and the
  // next one brings the plain question.
  AnswerPopup(app, SvcSpecialShop::SpecialOfferKey, "out_of_coins_offer", "cancel");
  EXPECT_EQ(app.Level(), "BetChoiceV2");
  app.Click("betPebble");
  AnswerPopup(app, SvcSpecialShop::PopupKey);
  app.WaitForLevel("Shop");

  // The purse is short of rubies too, so the server's refusal has to be told and no joker added.
  app.Click("jokers.100/buy");
  app.Click("valid");
  AnswerPopup(app, "retry_Txt.Popup.Message.NotEnoughtRuby", "shop_refused");
  EXPECT_EQ(app.Text("jokers"), "0");
  app.Click("back");
  app.WaitForLevel("BetChoiceV2");
  // Neither of the two clicks on the stake may have started a game.
  EXPECT_EQ(app.http().Count("/game/new/bet_and_win"), 0);
  // The events reach the collector in batches, so the test runs on for up to 60 seconds until the
  // one it wants has arrived.
  EXPECT_TRUE(app.AdvanceUntil([&] { return ShopOrigins(app).contains("NoMoreCoins"); }, 60));
}

TEST(ShopJourney, CoinsBoughtFromTheOfferStartTheGameThatWasAskedFor) {
  constexpr auto kCreate = "/game/new/bet_and_win";
  App app({.scenario = "few-coins"});
  ArriveHomeUndisturbed(app);
  OpenNewGame(app, "versusRandom", "BetChoiceV2");
  app.Click("betPebble");
  AnswerPopup(app, SvcSpecialShop::SpecialOfferKey);
  app.WaitForLevel("Shop");

  // Another shortfall while this one is being made up asks nothing.
  SvcSpecialShop::Instance().ShowNoMoreCoinsPopup({}, {});
  app.Advance(1);
  EXPECT_EQ(app.PopupKey(), "");

  app.Click("coins.250/buy");
  app.Click("valid");
  app.Settle();
  // The coins are there, but the game waits until the player closes the message about the
  // purchase.
  EXPECT_EQ(app.http().Count(kCreate), 0);
  app.Click("valid");
  app.WaitForLevel("Gameboard");
  EXPECT_EQ(app.http().Count(kCreate), 1);
  // The stake chosen before the detour through the shop has been kept.
  EXPECT_EQ(app.http().Last(kCreate).Param("betId"), "pebble");

  // The next shortfall, within the cooldown, gets the plain question; a day later the offer again.
  SvcSpecialShop::Instance().ShowNoMoreCoinsPopup({}, {});
  AnswerPopup(app, SvcSpecialShop::PopupKey, {}, "cancel");
  // One single frame that lasts a whole day, 86,400 seconds, takes the clock past the cooldown.
  app.Step(1, 86'400);
  SvcSpecialShop::Instance().ShowNoMoreCoinsPopup({}, {});
  AnswerPopup(app, SvcSpecialShop::SpecialOfferKey, {}, "cancel");
}

TEST(ShopJourney, AnOfferAcceptedWhileAnotherScreenLoadsStillLeadsToTheGame) {
  constexpr auto kCreate = "/game/new/bet_and_win";
  constexpr auto kOpponents = "/player/opponents";
  App app({.scenario = "few-coins"});
  ArriveHomeUndisturbed(app);
  OpenNewGame(app, "versusRandom", "BetChoiceV2");

  // A shop that cannot open ends the offer: the next shortfall asks again.
  app.http().Script(kCatalogue, HttpReply({}, 500));
  app.Click("betPebble");
  AnswerPopup(app, SvcSpecialShop::SpecialOfferKey);
  ASSERT_TRUE(app.AdvanceUntil([&] { return app.Text().contains("could not be loaded"); }));
  app.Click("valid");
  app.Settle();
  // The failed shop has to leave the player on the screen where the offer was made.
  ASSERT_EQ(app.Level(), "BetChoiceV2");
  // Makes the service ask for the catalogue again after the failed reply.
  ServiceRepository::GetService<IShopCatalogService>()->SetNeedReinit();

  // Another screen, opened from elsewhere, is still on its way when the player accepts: the shop
  // waits in line behind it.
  app.Click("betPebble");
  // The offer was shown moments ago, so this shortfall gets the plain question.
  app.WaitForPopup(SvcSpecialShop::PopupKey);
  // Holding the opponents keeps their screen loading for as long as the test needs.
  app.http().Hold(kOpponents);
  TavlinAppRoot::Root()->SwitchToLevel("PartyWithLastOpponents");
  app.Advance(0.5);
  // Without this the test could pass even though nothing was in the shop's way.
  ASSERT_TRUE(ViewLoaderManager::Instance()->IsLoading());
  AnswerPopup(app, SvcSpecialShop::PopupKey);
  app.Advance(1);
  app.http().Release(kOpponents);
  app.WaitForLevel("Shop");

  app.Click("coins.250/buy");
  app.Click("valid");
  app.Settle();
  app.Click("valid");
  app.WaitForLevel("Gameboard");
  // The detour ends in exactly one game, begun when the message about the purchase is closed.
  EXPECT_EQ(app.http().Count(kCreate), 1);
}

TEST(ShopJourney, AJokerIsBoughtInTheMiddleOfATurnWhetherTheGameReloadsFastOrSlowly) {
  constexpr auto kWrongWord = "PopupWrongWordUseJokersController";
  // With 0 the reply is let go at once; with 2 the player waits two seconds for the board. Each
  // delay gets its own app.
  for (const double delay : {0.0, 2.0}) {
    SCOPED_TRACE(delay);
    App app({.scenario = "no-jokers"});
    ArriveHomeUndisturbed(app);
    StartGame(app);
    const qint64 game = CurrentGame()->info->id;
    LayWord(app, Gibberish());
    app.Click("playWord");
    app.WaitForPopup(kWrongWord);
    Look(app, "out_of_jokers");
    // With no joker left, the popup may offer to buy some but not to use one.
    EXPECT_FALSE(app.Shows("useJoker"));
    app.Click("buyJokers");
    app.WaitForLevel("Shop");
    app.Click("jokers.60/buy");
    app.Click("valid");
    app.Settle();
    DismissPopups(app);

    // Held before going back, because leaving the shop is what loads the game again.
    app.http().Hold(kLoadGame);
    app.Back();
    app.Advance(delay);
    app.http().Release(kLoadGame);
    WaitForBoard(app);
    Look(app, "back_from_shop");
    // The same game must come back, not just any board.
    EXPECT_EQ(CurrentGame()->info->id, game);
    // Going back from the board must not lead into the shop again.
    EXPECT_NE(TavlinAppRoot::Root()->GetPreviousLevelName(), "Shop");
    app.Click("useJoker");
    PlayBestMove(app);
    EXPECT_EQ(app.PopupKey(), "");
    // Sixty were bought and one was used for the word, which leaves 59.
    EXPECT_EQ(SvcPlayerInventory::Instance().JokerCount(), 59);
    EXPECT_TRUE(app.AdvanceUntil([&] { return ShopOrigins(app).contains("NoMoreJoker"); }, 60));
  }
}

// Back from the shop, the board is loaded anew and asks again about the word it had refused.
TEST(ShopJourney, TheRefusedWordIsShownAgainAfterTheShop) {
  // The cases are: no jokers and none bought, no jokers and 60 bought, and jokers from the start
  // with none bought.
  for (const auto& [scenario, buy] :
       {std::pair{"no-jokers", false}, {"no-jokers", true}, {"returning", false}}) {
    // A player who has jokers is told first what the dictionary holds.
    const QString popup = std::string(scenario) == "returning"
                              ? "PopupFirstWrongWordController"
                              : "PopupWrongWordUseJokersController";
    SCOPED_TRACE(std::string(scenario) + (buy ? ", bought" : ""));
    App app({.scenario = scenario});
    ArriveHomeUndisturbed(app);
    StartGame(app);
    LayWord(app, Gibberish());
    app.Click("playWord");
    app.WaitForPopup(popup);
    app.Advance(0.4);
    // Remembered before the shop, since the popup is built again afterwards.
    const QString word = app.Text("refusedWord");
    const bool aboutValidWords = app.Shows("validWords");
    // Two empty texts would be equal too, and the comparison below would mean nothing.
    ASSERT_FALSE(word.isEmpty());
    app.Click("buyJokers");
    app.WaitForLevel("Shop");
    if (buy) {
      app.Click("jokers.60/buy");
      app.Click("valid");
      app.Settle();
      DismissPopups(app);
    }
    app.Back();
    WaitForBoard(app);
    app.WaitForPopup(popup);
    app.Advance(0.4);
    Look(app, buy ? "refused_word_after_purchase" : "refused_word_after_shop");
    EXPECT_EQ(app.Text("refusedWord"), word);
    EXPECT_EQ(app.Shows("validWords"), aboutValidWords);
    EXPECT_TRUE(app.Text(popup).contains("This word is not in the dictionary."));
    // A joker can be used if one was just bought or the player had some already.
    EXPECT_EQ(app.Shows("useJoker"), buy || std::string(scenario) == "returning");
  }
}

TEST(ShopJourney, AWordRefusedWhileTheOutOfCoinsOfferIsOpenIsStillAskedAbout) {
  constexpr auto kWrongWord = "PopupWrongWordUseJokersController";
  constexpr auto kPlayWord = "/play/word2";
  App app({.scenario = "no-jokers"});
  ArriveHomeUndisturbed(app);
  StartGame(app);
  LayWord(app, Gibberish());
  // Keeps the verdict on the word back until the offer is open.
  app.http().Hold(kPlayWord);
  app.Click("playWord");
  // Coins fall short elsewhere, say for the next game, before the word comes back refused.
  bool coinsBought = false;
  // The callback stands for whatever had needed the coins and must run once they are bought.
  SvcSpecialShop::Instance().ShowNoMoreCoinsPopup([&] { coinsBought = true; }, {});
  app.WaitForPopup(SvcSpecialShop::SpecialOfferKey);
  app.http().Release(kPlayWord);

  app.WaitForPopup(kWrongWord);
  // The popup's name comes first because the offer is open at the same time.
  app.Click(QString(kWrongWord) + "/pass");
  app.WaitUntilGone(kWrongWord);
  WaitForTurn(app);
  // Passing gives up the turn once, although another popup was open.
  EXPECT_EQ(app.http().Count("/play/skip2"), 1);

  // The coins' own run goes on: asked again it is ignored, and coins bought finish it.
  SvcSpecialShop::Instance().ShowNoMoreCoinsPopup({}, {});
  // Time for a popup to appear, so finding the old offer still on top shows that the second
  // request was ignored.
  app.Advance(1);
  EXPECT_EQ(app.PopupKey(), SvcSpecialShop::SpecialOfferKey);
  AnswerPopup(app, SvcSpecialShop::SpecialOfferKey);
  app.WaitForLevel("Shop");
  app.Click("coins.250/buy");
  app.Click("valid");
  app.Settle();
  app.Click("valid");
  // The callback runs when the message about the purchase is closed, and the passed turn has not
  // cancelled it.
  EXPECT_TRUE(coinsBought);
}

TEST(ShopJourney, AnOfferAcceptedInTheShopEndsWhenThePlayerLeavesIt) {
  App app({.scenario = "returning"});
  ArriveHomeUndisturbed(app);
  OpenShop(app);
  SvcSpecialShop::Instance().ShowNoMoreCoinsPopup({}, {});
  AnswerPopup(app, SvcSpecialShop::SpecialOfferKey);
  app.Settle();
  // Accepting leads to the shop, where the player already is, so the level stays as it was.
  EXPECT_EQ(app.Level(), "Shop");
  app.Click("back");
  app.WaitForLevel("Home");
  // If the offer had not ended on leaving, this request would be ignored and no popup would come.
  // The question is the plain one because of the cooldown.
  SvcSpecialShop::Instance().ShowNoMoreCoinsPopup({}, {});
  AnswerPopup(app, SvcSpecialShop::PopupKey, {}, "cancel");
}

TEST(ShopJourney, AGameThatDoesNotReloadTrapsNobodyInTheShop) {
  App app({.scenario = "no-jokers"});
  ArriveHomeUndisturbed(app);
  StartGame(app);
  // The hint leads to the shop by way of two popups: it is not free, and there are no jokers to
  // pay for it.
  app.Click("hint");
  app.Click("PopupHintNotFreeKey/valid");
  app.Click("PopupNoMoreJokerHintKey/valid");
  app.WaitForLevel("Shop");
  // Scripted once in the shop, so the game itself started normally and just its reload fails.
  app.http().Script(kLoadGame, HttpReply({}, 500));
  app.Click("back");
  app.Settle();
  DismissPopups(app);
  // The first press ended in the failed reload; this one must lead home.
  app.Click("back");
  app.WaitForLevel("Home");
}

TEST(ShopJourney, ACatalogueThatIsLateFailsOrIsEmptySaysSo) {
  App app({.scenario = "returning"});
  ArriveHomeUndisturbed(app);
  // Runs one failed opening from the message to the return home. An ASSERT inside it leaves this
  // function and not the whole test.
  const auto expect_failure = [&] {
    TavlinAppRoot::Root()->SwitchToLevel("Shop");
    ASSERT_TRUE(app.AdvanceUntil([&] { return app.Text().contains("could not be loaded"); }));
    // Lets the late reply go before the next try; in the scripted case nothing is waiting.
    app.http().Release(kCatalogue);
    app.Click("valid");
    app.Settle();
    EXPECT_EQ(app.Level(), "Home");
    // Without this, the next opening might not ask the server again, and its scripted reply would
    // go unused.
    ServiceRepository::GetService<IShopCatalogService>()->SetNeedReinit();
  };
  app.http().Hold(kCatalogue);
  expect_failure();
  app.http().Script(kCatalogue, HttpReply({}, 500));
  expect_failure();

  // The assignment replaces the whole catalogue: apart from the version, every field falls back to
  // its default.
  EditReplies<Catalogue>(app, kCatalogue,
                         [](Catalogue& catalogue) { catalogue = {.version = "9"}; });
  OpenShop(app);
  Look(app, "shop_empty");
  EXPECT_TRUE(app.Shows("shopNotAvailable"));
}

// Once the catalogue in memory has grown old, the shop and the gifts panel's promotions both ask
// with the version held, and keep what they show.
TEST(ShopJourney, ALaterVisitAsksOnlyWhetherTheCatalogueHasChanged) {
  for (const bool from_gifts : {false, true}) {
    SCOPED_TRACE(from_gifts ? "gifts panel" : "shop");
    App app({.scenario = "returning"});
    ArriveHomeUndisturbed(app);
    OpenShop(app);
    const QStringList packs = Packs(app, "coinPacks");
    app.Click("back");
    app.WaitForLevel("Home");

    // Lets 150 seconds pass in frames of one second, enough for the catalogue in memory to count
    // as old.
    app.Advance(150, 1);
    // The first visit's request is dropped, so the count below covers the later visit alone.
    app.http().ClearRequests();
    from_gifts ? OpenGifts(app) : OpenShop(app);
    app.Settle();
    ASSERT_EQ(app.http().Count(kCatalogue), 1);
    // The version sent along lets the server answer that nothing has changed.
    EXPECT_NE(app.http().Last(kCatalogue).Param("v"), "");
    if (from_gifts) {
      EXPECT_TRUE(app.Shows("promotions/buy"));
    } else {
      // The packs must still be there after an answer that need not list them.
      EXPECT_EQ(Packs(app, "coinPacks"), packs);
    }
  }
}

TEST(RatingJourney, ThePromptComesAfterEnoughWordsUntilItIsAnswered) {
  App app({.scenario = "returning"});
  ArriveHomeUndisturbed(app);
  auto& rating = SvcAppRating::Instance();
  // "Not now" has to start the count again, so the second answer needs another 40 words.
  for (const char* answer : {"Not now", "Rate Tavlin"}) {
    for (int word = 0; word < 40; ++word) {
      // Checked before each word, so the suggestion may not come after 39 words or fewer.
      ASSERT_FALSE(rating.NeedToSuggestRating());
      rating.Progress();
    }
    // A visit to the shop and back gives the home screen an occasion to show the prompt.
    OpenShop(app);
    app.Click("back");
    app.WaitForPopup(SvcAppRating::RATING_POPUP_KEY);
    Look(app, "rating");
    const auto labels = GetComponentsInChildren<Label>(app.Find(SvcAppRating::RATING_POPUP_KEY));
    // The button is found by its exact text; the result is dereferenced, so the label has to
    // exist.
    app.Click(WorldRect(*std::ranges::find(labels, answer, &Label::text)).center());
    app.WaitUntilGone(SvcAppRating::RATING_POPUP_KEY);
  }
  // Two prompts were answered but one link was opened, so "Not now" opened nothing.
  ASSERT_EQ(app.platform().urls().opened.size(), 1);
  EXPECT_TRUE(app.platform().urls().opened[0].toString().startsWith("market://details?id="));
}

TEST(FavoriteJourney, TheStarOfAProfileFollowsTheServer) {
  constexpr auto kStar = "PopupProfileOther/favorite";
  App app({.scenario = "full-list"});
  ArriveHomeUndisturbed(app);
  auto& friends = SvcPlayerFriendsStats::Instance();
  const QString code = friends.Data()->items.front()->publicId;
  app.Click("moreTab");
  app.Click("opponents");
  app.WaitForLevel("Opponents");
  app.Click("favorites/" + code + "/profile");
  const auto* star = GetComponent<FavoriteController>(app.WaitFor(kStar));
  // The player begins as a favourite, so the first click removes and the second adds again.
  for (const bool favorite : {false, true}) {
    app.Click(kStar);
    // The star turns at once, before the server has answered; the list of friends is checked after
    // the wait.
    EXPECT_EQ(star->isFavorite(), favorite);
    app.Settle();
    app.Advance(1.5, 0.1);
    EXPECT_EQ(friends.IsFriend(code), favorite);
  }

  app.http().Script("/friend/delete", HttpReply({}, 500));
  app.Click(kStar);
  app.Settle();
  // The refused removal turns the star back on.
  EXPECT_TRUE(star->isFavorite());
  app.Click("retry_Error_NET_500/valid");
  app.Settle();

  // Two clicks before either is answered: the first fails, the second removes nobody. The star
  // shows what the server holds, not the first click's state turned over.
  app.Click(kStar);
  app.Settle();
  // From here on the server's answer is "no favourite", which both clicks below have to end with.
  ASSERT_FALSE(friends.IsFriend(code));
  app.http().Hold("/friend/new");
  app.http().Hold("/friend/delete");
  app.Click(kStar);
  app.Click(kStar);
  // Two clicks have turned the star on and off again while both requests wait.
  EXPECT_FALSE(star->isFavorite());
  app.http().Script("/friend/new", HttpReply({}, 500));
  // The replies are let go in the order of the clicks, so the failed addition comes in while the
  // removal is still open.
  app.http().Release("/friend/new");
  app.Advance(0.5);
  app.http().Release("/friend/delete");
  app.Settle();
  app.Click("retry_Error_NET_500/valid");
  app.Settle();
  EXPECT_FALSE(star->isFavorite());
  EXPECT_FALSE(friends.IsFriend(code));
}

TEST(SharingJourney, ATextIsFetchedOnceForEachLanguageAndAgainAfterAFailure) {
  constexpr auto kInvitation = "/settings/share/deep_link";
  App app({.scenario = "returning"});
  ArriveHomeUndisturbed(app);
  OpenNewGame(app, "friendCode", "AddTavlinFriend");
  app.http().Script(kInvitation, HttpReply({}, 500));
  app.Click("invite");
  app.Settle();
  // A failed fetch must bring a message and not an empty sheet.
  EXPECT_FALSE(app.Shows("shareSheet"));
  EXPECT_NE(app.PopupKey(), "");
  DismissPopups(app);

  // The failed fetch was request one. The first success makes two, the same language again adds
  // none, and a new language makes three.
  for (const auto& [locale, requests] : {std::pair("en_US", 2), {"en_US", 2}, {"en_UK", 3}}) {
    AppContext::Instance().UserSettings().SetLocale(locale);
    app.Click("invite");
    app.Settle();
    Look(app, "share_invitation");
    EXPECT_THAT(app.Text("shareSheet/sharedText").toStdString(), testing::HasSubstr("Tavlin"));
    EXPECT_EQ(app.http().Count(kInvitation), requests);
    app.Click("shareSheet/close");
  }
}

}  // namespace
}  // namespace tavlin::test
