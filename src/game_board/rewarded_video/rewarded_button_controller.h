#pragma once

#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "server_client/operations/reward_ads_category.h"

namespace tavlin {

/// A button that plays a video, for which the server grants coins or jokers. It can be pressed
/// whenever a video is ready, but is dimmed unless its category also has rewards left.
class RewardedButtonController : public Component {
  Q_OBJECT
  Q_PROPERTY(tavlin::Button* button MEMBER button_)
  Q_PROPERTY(QList<QQuickItem*> graphics MEMBER graphics_)
  Q_PROPERTY(Category category MEMBER category_)
  /// Where the button stands; a part of the ad placement's name.
  Q_PROPERTY(QString placement MEMBER placement_)

 public:
  /// `RewardAdsCategory`, for templates.
  enum Category { GIFT_COINS, GIFT_JOKERS, WRONG_WORD_JOKERS, HELP_COINS_OR_JOKERS };
  Q_ENUM(Category)

  void ConfigureButton(bool rewardedAvailable, bool incentiveAvailable);
  /// From the video and the amounts as they are now.
  void ConfigureButton();
  Q_INVOKABLE void OnClick();

 protected:
  void Awake() override { ConfigureButton(false, false); }
  void Start() override;

 private:
  RewardAdsCategory category() const { return static_cast<RewardAdsCategory>(category_); }

  Button* button_ = nullptr;
  QList<QQuickItem*> graphics_;
  Category category_ = GIFT_COINS;
  QString placement_;
};

}  // namespace tavlin
