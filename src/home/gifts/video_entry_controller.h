/*
 * Declares the scene component that links an entry's click, invokable from QML, to a callback and
 * a reward category supplied by its creator.
 */
#pragma once

#include "engine/scene/component.h"
#include "server_client/operations/reward_ads_category.h"

namespace tavlin {

/// A rewarded video in the gifts panel.
class VideoEntryController : public Component {
  Q_OBJECT

 public:
  void Init(std::function<void(RewardAdsCategory)> onClick, RewardAdsCategory category);
  Q_INVOKABLE void OnBuyClick();

 private:
  std::function<void(RewardAdsCategory)> onClick_;
  // This default never reaches a callback, since onClick_ stays empty until Init() sets both.
  RewardAdsCategory category_ = RewardAdsCategory::GIFT_COINS;
};

}  // namespace tavlin
