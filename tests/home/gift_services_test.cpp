/*
 * Tests the daily bonus, the news story and the reward list against a fake server, mostly by
 * counting requests. Time is advanced by hand, so countdowns and retries happen only inside Step
 * and Wait. The bonus tests also collect the callbacks and errors of a claim in the order they
 * come, and hold back or drop answers to bring requests into conflict.
 */
#include "foundation/model/app_context.h"
#include "home/news/svc_news_message.h"
#include "home/rewards/svc_daily_bonus.h"
#include "home/rewards/svc_reward.h"
#include "server_client/data_services_fixture.h"
#include "server_client/network/svc_network.h"

namespace tavlin::test {
namespace {

using testing::ElementsAre;
using enum DailyBonusState;

constexpr auto kRemaining = "/player/dailybonus/remaining_time_ex";
constexpr auto kClaim = "/player/dailybonus";

using DailyBonus = DataServicesTest;
using News = DataServicesTest;
using Rewards = DataServicesTest;

TEST_F(DailyBonus, CountsDownWithoutTheServerUntilItIsReset) {
  SvcDailyBonus& bonus = SvcDailyBonus::Instance();
  Serve(kRemaining, dto::DailyBonusRemainingTimeResponseDto{90});
  bonus.Refresh(true);
  Step();
  Wait(89);
  EXPECT_EQ(bonus.RemainingTime().Value(), 1);
  // The state needs its full name here, since a bare Wait finds the fixture's method first.
  EXPECT_EQ(bonus.State().Value(), DailyBonusState::Wait);
  Wait(3);
  EXPECT_EQ(bonus.State().Value(), Available);
  // 92 seconds have passed since the answer, yet the one request was enough: the countdown runs
  // locally.
  EXPECT_EQ(http.Count(kRemaining), 1);

  bonus.ResetDate();
  Wait(2);
  EXPECT_EQ(bonus.State().Value(), None);
}

TEST_F(DailyBonus, EachFailureIsRetriedOnceAndOnlyARefusedClaimIsShown) {
  SvcDailyBonus& bonus = SvcDailyBonus::Instance();
  Refuse(kRemaining, "UK0000");
  bonus.Refresh(true);
  Wait(130);
  // The first request and two retries fit into 130 seconds, as each failure leads to one more
  // attempt. None of them is shown to the player.
  EXPECT_EQ(http.Count(kRemaining), 3);
  EXPECT_THAT(TakeCalls(), ElementsAre());

  Refuse(kClaim, "DB0001");
  bonus.TryToGainCoins(Note("no gain"), Note("gain"));
  Step();
  EXPECT_THAT(TakeCalls(), ElementsAre("no gain", "error DB0001"));
  // The refused claim asks for the remaining time again without waiting for the next retry.
  EXPECT_EQ(http.Count(kRemaining), 4);
}

TEST_F(DailyBonus, CallsWhileARequestIsUnderWayShareItAndItsOneChainOfRetries) {
  SvcDailyBonus& bonus = SvcDailyBonus::Instance();
  Refuse(kRemaining, "UK0000");
  // As at a login, which also changes the local player.
  bonus.Refresh(true);
  bonus.Refresh(true);
  Wait(130);
  // Two separate chains would have made six requests by now.
  EXPECT_EQ(http.Count(kRemaining), 3);

  // A refused claim asks again at once, in place of the retry that waits.
  Refuse(kClaim, "DB0001");
  bonus.TryToGainCoins(Note("no gain"), Note("gain"));
  bonus.TryToGainCoins(Note("no gain"), Note("gain"));
  Step();
  EXPECT_EQ(http.Count(kClaim), 1);
  EXPECT_EQ(http.Count(kRemaining), 4);
  Wait(130);
  // Only two more follow the fourth. Had the retry that was waiting survived the claim, a second
  // chain would add its own.
  EXPECT_EQ(http.Count(kRemaining), 6);
}

TEST_F(DailyBonus, AClaimDroppedWithoutAnAnswerLetsTheNextOneGo) {
  SvcDailyBonus& bonus = SvcDailyBonus::Instance();
  http.Hold(kClaim);
  bonus.TryToGainCoins(Note("no gain"), Note("gain"));
  // While this flag is set a further claim joins the running one, so a dropped request has to
  // clear it or no claim could be sent again.
  EXPECT_TRUE(bonus.IsClaiming());
  // As a forced logout or a refused version does.
  SvcNetwork::Instance().Flush();
  EXPECT_FALSE(bonus.IsClaiming());

  http.Release(kClaim);
  Serve(kClaim, dto::DailyBonusResponseDto{.coins = 100});
  bonus.TryToGainCoins(Note("no gain"), Note("gain"));
  Step();
  EXPECT_EQ(http.Count(kClaim), 2);
  // The dropped claim calls neither of its callbacks; the single "gain" is the second claim's.
  EXPECT_THAT(TakeCalls(), ElementsAre("gain"));
}

TEST_F(DailyBonus, AClaimAsksAgainForTheTimeRatherThanTrustARequestSentBeforeIt) {
  SvcDailyBonus& bonus = SvcDailyBonus::Instance();
  // The request that a push sent just before the claim gets no answer for now.
  http.Script(kRemaining, HttpFailure());
  bonus.Refresh(false);
  Step();
  Serve(kRemaining, dto::DailyBonusRemainingTimeResponseDto{86400});
  Serve(kClaim, dto::DailyBonusResponseDto{.coins = 100});
  bonus.TryToGainCoins(Note("no gain"), Note("gain"));
  Step();
  // The request from before the claim is still open, but the claim sends its own instead of
  // sharing it.
  EXPECT_EQ(http.Count(kRemaining), 2);
  Step();

  // What the server would have said before the claim.
  http.Script(kRemaining,
              HttpReply(PruvelHelper::serialize(dto::DailyBonusRemainingTimeResponseDto{0})));
  SvcNetwork::Instance().FlushAndRetry();
  Wait(2);
  // If the late answer of 0 seconds were accepted, the bonus would be available again right after
  // it was claimed.
  EXPECT_EQ(bonus.State().Value(), DailyBonusState::Wait);
}

TEST_F(News, OffersOnlyAnUnseenStoryInTheInterfacesLanguage) {
  SvcNewsMessage& news = SvcNewsMessage::Instance();
  const auto offers = [&](qint64 id, const QString& locale) {
    Serve("/news/current", dto::CurrentStoryResponseDto{id, locale, "Hello"});
    news.Refresh();
    Step();
    return news.HasStoryToShow().Value();
  };
  ASSERT_TRUE(offers(12, "en_US"));
  news.SaveCurrentLastStory();
  // Saving the story as seen lowers the flag at once, without a new request.
  EXPECT_FALSE(news.HasStoryToShow().Value());
  EXPECT_FALSE(offers(12, "en_US"));
  // The locale has to match exactly, case included: the same story 13 is offered once it comes as
  // en_US.
  EXPECT_FALSE(offers(13, "en_us"));
  EXPECT_TRUE(offers(13, "en_US"));

  AppContext::Instance().UserSettings().SetLocale("de_DE");
  // Id 1 is lower than the 12 already seen, but the last seen story is kept for each language.
  EXPECT_TRUE(offers(1, "de_DE"));

  Refuse("/news/current", "UK0000");
  news.Refresh();
  Step();
  EXPECT_FALSE(news.HasStoryToShow().Value()) << "no story is left behind the flag";

  const int requests = http.Count("/news/current");
  news.Refresh();
  news.Refresh();
  Step();
  EXPECT_EQ(http.Count("/news/current"), requests + 1) << "one request serves both";
}

TEST_F(Rewards, AFailedLoadKeepsTheListAndIsRepeatedOnlyOnRequest) {
  Serve("/reward/list",
        dto::ListRewardDto{{dto::RewardDto{.id = 1, .type = "FACEBOOK_WELCOME_GIFT"},
                            dto::RewardDto{.id = 2, .type = SvcReward::PLEASE_COME_BACK},
                            dto::RewardDto{.id = 3, .type = SvcReward::PLEASE_COME_BACK}}});
  SvcReward& rewards = LogIn<SvcReward>();
  Refuse("/reward/list", "UK0000");
  for (int requests : {2, 3}) {
    SvcReward::Refresh();
    Wait(60);
    // The login made the first request. Each Refresh adds exactly one, and the minute of waiting
    // adds no retry.
    EXPECT_EQ(http.Count("/reward/list"), requests);
  }
  // Rewards 2 and 3 have the same type; the first in the list is given until it is removed.
  EXPECT_EQ(rewards.GetPleaseComeBackReward()->id, 2);
  rewards.RemoveReward(2);
  EXPECT_EQ(rewards.GetPleaseComeBackReward()->id, 3);
}

}  // namespace
}  // namespace tavlin::test
