/*
 * Plays through the gifts panel and the come-back reward in a running app, and checks the coins
 * shown, the server's purse and the number of requests sent. Tests on the Gifts fixture start at
 * home with the panel already open, while the others build their own App because they need another
 * scenario, a setting or a request handler in place before arriving. Several tests hold a request
 * back, have the list rebuilt or refreshed in the meantime and then release the answer, to show
 * that a reward is paid once. A returning player starts with 1000 coins, which the expected sums
 * build on.
 */
#include <gmock/gmock.h>

#include "ads/svc_incentive.h"
#include "engine/scene/rect_transform.h"
#include "foundation/preferences/user_preference_service.h"
#include "home/news/svc_news_message.h"
#include "home/rewards/svc_reward.h"
#include "protocol/dto/rewards.h"
#include "protocol/pruvel_helper.h"
#include "server_client/player_data/svc_player_inventory.h"
#include "shell/app_root/tavlin_app_root.h"
#include "shell/popups/svc_popup.h"
#include "support/bet_steps.h"
#include "support/home_steps.h"
#include "support/remote_player.h"

namespace tavlin::test {
namespace {

constexpr auto kClaim = "/player/dailybonus";
constexpr auto kGive = "/rewardads/give";

class Gifts : public testing::Test {
 protected:
  // The app member is declared at the end of the class, but its initialiser runs before this body,
  // so the app exists by the time it is driven home.
  Gifts() {
    ArriveHome(app);
    OpenGifts(app);
  }

  // Waits for the video to appear before waiting for it to go. Without the first wait, the second
  // could be met before the video had opened. The video runs to its end, as closeAd is not
  // touched.
  void WatchVideo(const QString& entry) {
    app.Click(entry + "/collect");
    app.WaitFor("placeholderVideo");
    app.WaitUntilGone("placeholderVideo");
  }
  // Asks the client's own service, and for the coin videos alone, so it says nothing about videos
  // for jokers.
  static int VideosLeft() {
    return SvcIncentive::Instance().GetAmount(RewardAdsCategory::GIFT_COINS);
  }

  App app{{.scenario = "returning"}};
};

TEST_F(Gifts, TheDailyBonusIsClaimedOnceAndGivesWayToItsCountdown) {
  Inspect(app, "gifts_panel");
  app.Click("dailyBonus/collect");
  app.WaitFor("dailyBonus/amount");
  EXPECT_EQ(app.Text("dailyBonus/amount"), "+100");
  Inspect(app, "gifts_bonus_claimed");
  // The entry turns into its countdown where it stands: nothing below it moves under a finger,
  // neither when it is claimed nor when the list is rebuilt.
  const QRectF place = WorldRect(app.Find("dailyBonus"));
  // A hundred steps of 0.1 make 10, which is longer than the 8 that another test here takes as
  // enough for a rebuild. ASSERT stops at the first step where the entry is missing or has moved,
  // and prints that step.
  for (int step = 0; step < 100; ++step) {
    app.Advance(0.1);
    ASSERT_TRUE(app.Shows("dailyBonus")) << step;
    ASSERT_EQ(WorldRect(app.Find("dailyBonus")), place) << step;
  }
  EXPECT_FALSE(app.Shows("dailyBonus/amount"));
  Inspect(app, "gifts_bonus_waiting");
  EXPECT_TRUE(app.Text("dailyBonus").contains("Next in"));
  EXPECT_EQ(app.http().Count(kClaim), 1);
  // 1000 coins and the bonus of 100 make 1100, both on the screen and in the server's purse.
  EXPECT_EQ(CoinsShown(app), 1100);
  EXPECT_EQ(CoinsOnServer(app), 1100);
}

// The entry announces coins alone, so coins are all that the purse gains: a purchase right after
// must not look refunded by rubies that nobody mentioned.
TEST_F(Gifts, TheDailyBonusGivesWhatItAnnouncesAndNothingElse) {
  // A copy is kept, not a reference, so that the claim cannot change the values it is compared
  // with.
  const dto::UserInventoryResponseDto before = *SvcPlayerInventory::Instance().Data();
  app.Click("dailyBonus/collect");
  app.WaitFor("dailyBonus/amount");
  // The text "+100" becomes the number 100, so the purse is measured against what the entry said
  // and not against a constant.
  const int announced = app.Text("dailyBonus/amount").remove('+').toInt();
  app.WaitUntilGone("dailyBonus/amount");
  const dto::UserInventoryResponseDto after = *SvcPlayerInventory::Instance().Data();
  EXPECT_EQ(after.coinsCount - before.coinsCount, announced);
  EXPECT_EQ(after.jokerCount, before.jokerCount);
  EXPECT_EQ(after.rubyCount, before.rubyCount);

  app.Back();
  app.WaitUntilGone("GiftsPanel");
  TavlinAppRoot::Root()->SwitchToLevel("Shop");
  app.WaitForLevel("Shop");
  app.Click("jokers.5/buy");
  app.Click("valid");
  app.Settle();
  // Five jokers cost five rubies. Both sums start from the purse before the bonus, so a ruby or
  // joker slipped in with the bonus would show up here too.
  EXPECT_EQ(app.Text("rubies").toInt(), before.rubyCount - 5);
  EXPECT_EQ(app.Text("jokers").toInt(), before.jokerCount + 5);
}

TEST_F(Gifts, AClaimOutlivesItsEntry) {
  // With the answer held back, the refresh comes between the tap and the reply. The coins must
  // arrive although the list was refreshed after the entry was tapped.
  app.http().Hold(kClaim);
  app.Click("dailyBonus/collect");
  SvcIncentive::Refresh();
  app.Advance(0.5);
  app.http().Release(kClaim);
  EXPECT_EQ(CoinsShown(app), 1100);
}

TEST_F(Gifts, ASlowClaimIsTheOnlyOneWhateverIsRebuiltMeanwhile) {
  app.http().Hold(kClaim);
  // The point is kept, not the entry's name, because the later taps must land on the same spot
  // whatever the rebuilt list shows there.
  const QPointF collect = WorldRect(app.Find("dailyBonus/collect")).center();
  app.Click("dailyBonus/collect");
  // The list is rebuilt when the state has been delivered for a while.
  app.Advance(8);
  // The first of two further taps: this one after the rebuild, the other after the panel was
  // closed and opened again. Neither may send a second claim while the first is still held.
  app.Click(collect);
  app.Back();
  app.Click("gifts");
  app.Advance(1);
  app.Click(collect);
  app.http().Release(kClaim);

  // The late answer has to show in the entry that stands there now, without an error popup, and
  // add 100 coins once.
  app.WaitFor("dailyBonus/amount");
  EXPECT_EQ(app.Text("dailyBonus/amount"), "+100");
  EXPECT_EQ(app.PopupKey(), "");
  EXPECT_EQ(app.http().Count(kClaim), 1);
  EXPECT_EQ(CoinsShown(app), 1100);
}

TEST_F(Gifts, TheNewsIsReadOnce) {
  app.Click("news/collect");
  AnswerPopup(app, "PopupNewsMessageController", "gifts_news");
  EXPECT_FALSE(app.Shows("news"));

  // Starting the app again shows that the story is remembered beyond the running session.
  app.Relaunch();
  app.WaitForLevel("Home");
  OpenGifts(app);
  EXPECT_FALSE(app.Shows("news"));
  app.Back();
  app.WaitUntilGone("GiftsPanel");
}

// Each language has its story and its own last one read: a switch offers the new language's story,
// and reading it leaves the other language's still to read.
TEST(GiftNews, FollowsAChangeOfLanguage) {
  constexpr auto kNews = "/news/current";
  // Ends with Settle so that the requests set off by the new language are done before the caller
  // looks at the news.
  const auto chooseLanguage = [](App& app, const char* locale) {
    app.Click("moreTab");
    app.WaitFor("settings");
    app.Settle();
    app.Click("language");
    app.Advance(0.5);
    app.Click(locale);
    app.Advance(0.5);
    app.Settle();
  };
  App app({.scenario = "returning"});
  ArriveHome(app);
  app.Settle();
  // The story of the first language must be unread at the start, or the last part of the test
  // would prove nothing.
  ASSERT_TRUE(SvcNewsMessage::Instance().HasStoryToShow().Value());
  chooseLanguage(app, "fr_FR");
  EXPECT_EQ(app.http().Last(kNews).Param("locale"), "fr_FR");
  app.Click("gamesTab");
  app.Settle();
  OpenGifts(app);
  app.Click("news/collect");
  app.WaitForPopup("PopupNewsMessageController");
  const QString french = app.Text("PopupNewsMessageController");
  app.Click("PopupNewsMessageController/valid");
  app.Settle();
  EXPECT_FALSE(SvcNewsMessage::Instance().HasStoryToShow().Value());
  // What was read is stored under a key made from the locale. Reading the French story writes its
  // number, 1, under the French key, and the other language's mark stays as it was.
  EXPECT_EQ(UserPreferenceService::Registered().LoadValue<qint64>(
                SvcNewsMessage::GetLastStoryKey("fr_FR")),
            1);

  app.Back();
  app.WaitUntilGone("GiftsPanel");
  chooseLanguage(app, "en_US");
  EXPECT_TRUE(SvcNewsMessage::Instance().HasStoryToShow().Value());
  // Opens the story through the service, without the panel. Its text is compared with the French
  // one saved earlier, so a story left over from the other language would fail.
  SvcNewsMessage::Instance().ShowCurrentStory();
  app.WaitForPopup("PopupNewsMessageController");
  EXPECT_NE(app.Text("PopupNewsMessageController"), french);
}

TEST_F(Gifts, OnlyAVideoThatIsWatchedToItsEndEarnsItsReward) {
  const int videos = VideosLeft();
  app.Click("videoCoins/collect");
  // Closing the video early must earn nothing: the coins stay at 1000 and no request for a reward
  // is sent.
  app.Click("closeAd");
  EXPECT_EQ(CoinsShown(app), 1000);
  EXPECT_EQ(app.http().Count(kGive), 0);

  WatchVideo("videoCoins");
  AnswerPopup(app, "RewardAdVideo", "gifts_video_reward");
  // The size of the reward is left open: the server's purse must have grown, and the screen must
  // agree with it.
  EXPECT_GT(CoinsOnServer(app), 1000);
  EXPECT_EQ(CoinsShown(app), CoinsOnServer(app));
  EXPECT_EQ(VideosLeft(), videos - 1);

  // This scripted answer leads to the error popup although the video was watched to its end. The
  // count must then stay at videos - 1, so a failed reward uses up no video.
  app.http().Script(kGive, HttpReply(PruvelHelper::serialize(dto::RewardAdsResponseDto{5, 2})));
  WatchVideo("videoCoins");
  AnswerPopup(app, "RewardAdVideoError");
  EXPECT_EQ(VideosLeft(), videos - 1);
}

TEST_F(Gifts, ThePromotionsLeadToTheShop) {
  app.Click("promotions/buy");
  app.WaitForLevel("Shop");
  app.Back();
  app.WaitForLevel("Home");
  // Coming back from the shop leaves the panel closed, so it is opened again to try the second way
  // there, the shop button reached by scrolling.
  OpenGifts(app);
  app.Wheel("GiftsPanel", 10);
  Inspect(app, "gifts_promotions");
  app.Click("GiftsPanel/shop");
  app.WaitForLevel("Shop");
}

TEST(GiftServices, ALoginAsksOnceForTheBonusTimeAndTheNewsAndRetriesInOneChain) {
  constexpr auto kRemaining = "/player/dailybonus/remaining_time_ex";
  App app({.scenario = "returning"});
  // The refusal is set up before arriving home, because the first request goes out on the way
  // there.
  app.http().Handle(kRemaining, RefusalWith("UK0000"));
  ArriveHome(app);
  EXPECT_EQ(app.http().Count(kRemaining), 1);
  EXPECT_EQ(app.http().Count("/news/current"), 1);

  // Retried once a minute.
  app.Advance(170, 0.5);
  // The first request and the retries after about 60 and 120 make 3 within 170, and the next would
  // be due near 180. A second chain running beside the first would push the count higher.
  EXPECT_EQ(app.http().Count(kRemaining), 3);
}

TEST(GiftVideo, SaysSoWhenThereIsNoneToShow) {
  App app({.scenario = "returning", .settings = {{"AD_UNIT_REWARDED", ""}}});
  ArriveHome(app);
  OpenGifts(app);

  app.Click("videoJokers/collect");
  AnswerPopup(app, "NoVideoAds", "gifts_no_video");

  // Without a video no reward may be asked for. The panel is still open behind the popup, which is
  // why it is closed afterwards.
  EXPECT_EQ(app.http().Count(kGive), 0);
  app.Back();
  app.WaitUntilGone("GiftsPanel");
}

TEST(ComeBackReward, IsKeptByAPlayerWhoLeavesWithTheBackKey) {
  App app({.scenario = "come-back"});
  ArriveHome(app);
  app.WaitForPopup("PopupPleaseComeBack");
  Inspect(app, "gifts_come_back");
  // Read while the popup is open, since the amount goes away with it.
  const int reward = app.Text("PopupPleaseComeBack/amount").toInt();
  app.Back();
  EXPECT_GT(reward, 0);
  EXPECT_EQ(CoinsShown(app), 1000 + reward);
  EXPECT_EQ(app.PopupKey(), "");
}

TEST(ComeBackReward, IsOfferedOnceAlsoWhenTheListReloadsWhileItIsAccepted) {
  constexpr auto kAccept = "/reward/accept";
  App app({.scenario = "come-back"});
  app.http().Hold(kAccept);
  ArriveHome(app);
  app.WaitForPopup("PopupPleaseComeBack");
  const int reward = app.Text("PopupPleaseComeBack/amount").toInt();
  // The acceptance goes out while the popup is still open, before the player answers. Waiting for
  // it makes sure that the refresh below falls while it is unanswered.
  app.Await("the acceptance", [&] { return app.http().Count(kAccept) == 1; });
  SvcReward::Refresh();
  app.Advance(1);
  app.Back();
  app.http().Release(kAccept);

  // Leaves time for a second popup to come up, if the reloaded list were to offer the reward
  // again.
  app.Advance(5);
  EXPECT_EQ(app.PopupKey(), "");
  EXPECT_EQ(app.http().Count(kAccept), 1);
  EXPECT_EQ(CoinsShown(app), 1000 + reward);
}

TEST(ComeBackReward, IsOfferedAgainWhenItsPopupWasTakenAwayBeforeItAppeared) {
  constexpr auto kAccept = "/reward/accept";
  App app({.scenario = "come-back"});
  app.SignInAsGuest();
  app.WaitForPopup("PopupPleaseComeBack");
  // As leaving the screen does.
  SvcPopup::Instance().CloseAllPopupImmediatly();
  app.Advance(1);
  // No acceptance was sent for the popup that was taken away, so the reward is still there to be
  // offered by the next refresh.
  EXPECT_EQ(app.http().Count(kAccept), 0);

  SvcReward::Refresh();
  app.WaitForPopup("PopupPleaseComeBack");
  // A list that arrives while the popup appears still holds the reward.
  SvcReward::Refresh();
  const int reward = app.Text("PopupPleaseComeBack/amount").toInt();
  app.Await("the acceptance", [&] { return app.http().Count(kAccept) == 1; });
  app.Back();
  app.Advance(5);
  EXPECT_EQ(app.PopupKey(), "");
  // Two refreshes and two popups still come down to one acceptance, and the reward is added to the
  // 1000 coins once.
  EXPECT_EQ(app.http().Count(kAccept), 1);
  EXPECT_EQ(CoinsShown(app), 1000 + reward);
}

}  // namespace
}  // namespace tavlin::test
