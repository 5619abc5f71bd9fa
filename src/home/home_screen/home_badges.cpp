/*
 * Awake() subscribes to the services behind the badges, and their changes drive everything
 * afterwards. The daily bonus, the news, the videos and the rewards all lead to ApplyGiftsBadge(),
 * which recounts from the services' current values and keeps no tally of its own. The shop's
 * version drives the coins and jokers marks separately.
 */
#include "home/home_screen/home_badges.h"

#include "ads/svc_incentive.h"
#include "home/news/svc_news_message.h"
#include "home/rewards/svc_daily_bonus.h"
#include "home/rewards/svc_reward.h"
#include "leagues_shop/catalogue/svc_version_shop.h"

namespace tavlin {

TAVLIN_QML_TYPE(HomeBadges)

void HomeBadges::Awake() {
  const auto apply = &HomeBadges::ApplyGiftsBadge;
  SvcDailyBonus::Instance().State().Subscribe(this, apply, LogStreamError("HomeView State error"));
  SvcNewsMessage::Instance().HasStoryToShow().Subscribe(
      this, apply, LogStreamError("HomeView HasStoryToShow error"));
  for (auto* service : std::initializer_list<SvcPlayerDataBase*>{&SvcIncentive::Instance(),
                                                                 &SvcReward::Instance()}) {
    service->OnPlayerDataChanged.Add(this, apply);
    service->OnPlayerDataUpdated.Add(this, apply);
  }

  auto& shop = SvcVersionShop::Instance();
  shop.ShopVersionChange.Add(this, &HomeBadges::InventoryBadgeChange);
  // The event reports later changes only, so the state at start is applied by hand.
  InventoryBadgeChange(!shop.ShopVersionHaveBeenSeen());
}

void HomeBadges::ApplyGiftsBadge() {
  const auto hasVideo = [&videos = SvcIncentive::Instance()](RewardAdsCategory category) {
    return videos.IsAvailable() && videos.GetAmount(category) > 0;
  };
  // Counts kinds of gift, not single gifts: an available bonus, three coin videos, no joker videos
  // and one story make 3. At 0 the badge is hidden.
  const auto count = std::ranges::count(
      std::array{SvcDailyBonus::Instance().State().Value() == DailyBonusState::Available,
                 hasVideo(RewardAdsCategory::GIFT_COINS), hasVideo(RewardAdsCategory::GIFT_JOKERS),
                 SvcNewsMessage::Instance().HasStoryToShow().Value()},
      true);
  giftsCount_->SetText(ToText(count));
  SetActive(giftsBadge_, count > 0);
}

void HomeBadges::InventoryBadgeChange(bool shown) {
  SetActive(coinsBadge_, shown);
  SetActive(jokersBadge_, shown);
}

}  // namespace tavlin

#include "moc_home_badges.cpp"
