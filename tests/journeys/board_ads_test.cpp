/*
 * Plays a real board with ads and checks what rewarded videos earn, when an interstitial may come,
 * and that the banner covers nothing. The fixture signs in as a guest and waits for the player's
 * turn, so the tests start from a board that accepts moves. Results are read from two sides: the
 * inventory and incentive services, and the number of give requests that the app has sent.
 */
#include <gtest/gtest.h>

#include "ads/svc_incentive.h"
#include "ads/svc_rewarded_ads.h"
#include "engine/scene/rect_transform.h"
#include "protocol/dto/rewards.h"
#include "protocol/pruvel_helper.h"
#include "server_client/player_data/svc_player_inventory.h"
#include "support/game_steps.h"

namespace tavlin::test {
namespace {

constexpr auto kCategory = RewardAdsCategory::HELP_COINS_OR_JOKERS;
constexpr auto kGive = "/rewardads/give";

class BoardAds : public testing::Test {
 protected:
  BoardAds() {
    app.SignInAsGuest();
    StartGame(app);
    WaitForTurn(app);
  }

  // The wait comes first because the button is not interactable at once. A failed ASSERT leaves
  // this helper but not the test that called it.
  void ClickVideoButton() {
    ASSERT_TRUE(app.AdvanceUntil(
        [&] { return app.Find("rewardedVideo")->property("interactable").toBool(); }));
    app.Click("rewardedVideo");
  }
  static int VideosLeft() { return SvcIncentive::Instance().GetAmount(kCategory); }
  static int Jokers() { return SvcPlayerInventory::Instance().JokerCount(); }

  App app{{.scenario = "high-level"}};
};

TEST_F(BoardAds, VideosEarnJokersUntilNoneIsLeft) {
  const int videos = VideosLeft();
  const int jokers = Jokers();
  ASSERT_GT(videos, 0);
  app.Screenshot("board_video_button");

  for (int i = 0; i < videos; ++i) {
    ClickVideoButton();
    app.WaitForPopup("RewardedButtonPopupRewardSuccess");
    app.Advance(0.4);
    app.Screenshot("board_video_reward");
    app.Click("valid");
    app.Settle();
  }
  EXPECT_EQ(Jokers(), jokers + videos);

  // With the last video spent the button still answers, but with another popup and no request:
  // after 3 videos the count must still be 3.
  ClickVideoButton();
  app.WaitForPopup("RewardedButtonPopupNoAmount");
  EXPECT_EQ(app.http().Count(kGive), videos);
}

TEST_F(BoardAds, AVideoClosedEarlyOrAnOddAnswerEarnsNothing) {
  const int videos = VideosLeft();
  ClickVideoButton();
  app.WaitFor("placeholderVideo");
  app.Advance(1.5);
  app.Screenshot("board_video");
  app.Click("closeAd");
  app.Settle();
  EXPECT_EQ(app.http().Count(kGive), 0);
  EXPECT_EQ(app.PopupKey(), "");

  app.http().Script(kGive, HttpReply(PruvelHelper::serialize(dto::RewardAdsResponseDto{5, 1})));
  ClickVideoButton();
  // The scripted answer replaces the server's, and the failed reward must not use up a video.
  app.WaitForPopup("RewardedButtonPopupRewardError");
  EXPECT_EQ(VideosLeft(), videos);
}

TEST_F(BoardAds, AnInterstitialFollowsAMoveOnceTheCooldownIsOver) {
  app.Advance(105, 1);
  SendMove(app, LegalMoves().front());
  app.WaitFor("placeholderInterstitial");
  app.Advance(0.5);
  app.Screenshot("board_interstitial");
  app.Click("closeAd");

  // This second move follows directly on the first ad, so the cooldown runs again and must hold
  // the next one back.
  PlayBestMove(app);
  app.Advance(2);
  EXPECT_FALSE(app.Shows("placeholderInterstitial"));
}

TEST_F(BoardAds, LeavingDuringTheOwnMoveWaitsForItsInterstitial) {
  app.Advance(105, 1);
  SendMove(app, LegalMoves().front());
  app.Back();
  app.WaitFor("placeholderInterstitial");
  // The ad is left open for long on purpose: leaving may complete only after it is closed.
  app.Advance(10, 0.1);
  EXPECT_EQ(app.Level(), "Gameboard");

  app.Click("closeAd");
  app.WaitForLevel("Home");
  app.Settle();
  EXPECT_FALSE(app.Shows("placeholderInterstitial"));
}

TEST_F(BoardAds, TheBannerLeavesRoomForTheWholeTable) {
  const SceneObject* banner = app.WaitFor("placeholderBanner");
  LayWord(app, LegalMoves().front().tiles);
  app.Screenshot("board_banner");
  // From the top down, and y points up.
  const QRectF rows[] = {WorldRect(app.Find("rack")), WorldRect(app.Find("status")),
                         WorldRect(app.Find("hint/price")), WorldRect(banner)};
  // QRectF calls the smaller y top(), which is the lower edge here. A row from 300 to 380 above
  // one from 200 to 280 passes, as 300 >= 280; an overlap fails.
  for (size_t i = 1; i < std::size(rows); ++i) EXPECT_GE(rows[i - 1].top(), rows[i].bottom()) << i;
}

}  // namespace
}  // namespace tavlin::test
