#pragma once

#include <QQmlComponent>

#include "engine/animation/animator.h"
#include "engine/streams/subscription.h"
#include "leagues_shop/catalogue/store_product.h"
#include "server_client/operations/reward_ads_category.h"
#include "shell/levels/side_panel.h"

namespace tavlin {

class CtrlerListEntryDailyBonus;

/// The home screen's side panel of what the player can collect now: the daily bonus, videos for
/// coins and jokers, the news, and the shop's promotions.
class CtrlerGiftsPanelRight : public Component, public ISidePanel {
  Q_OBJECT
  Q_PROPERTY(QQuickItem* listContent MEMBER listContent_)
  Q_PROPERTY(QQuickItem* promoBlock MEMBER promoBlock_)
  Q_PROPERTY(QQuickItem* promoContainer MEMBER promoContainer_)
  Q_PROPERTY(QQmlComponent* promoTemplate MEMBER promoTemplate_)
  Q_PROPERTY(QQuickItem* noAdsEntry MEMBER noAdsEntry_)
  Q_PROPERTY(tavlin::Animator* animatorOpenGifts MEMBER animatorOpenGifts)

 public:
  bool IsShown() const override;
  void Show() override;
  Q_INVOKABLE void Hide() override;

  /// Builds the entries anew from what the services hold.
  void GiftListUpdated();
  void HandleAcceptDailyBonus(CtrlerListEntryDailyBonus* entry);
  void OnVideoClicked(RewardAdsCategory category);

  void GoToShop() { OpenShop({}); }
  Q_INVOKABLE void GoToShopScrollEnd() { OpenShop("GoToEnd=true"); }
  void SetPromoActivation(bool isActive) { SetActive(promoBlock_, isActive); }

  /// The home screen's, which slides the panel in while "isGiftRightActive" is set.
  Animator* animatorOpenGifts = nullptr;

 protected:
  void Awake() override { LoadPromotions(); }
  void OnDestroy() override { subscriptions_.Dispose(); }

 private:
  void Subscribe();
  template <typename Controller>
  Controller* AddEntry(const QString& path);
  void AddVideoEntry(RewardAdsCategory category, const QString& path);

  void LoadPromotions();
  void ShowPromotions(const ProductList& coins, const ProductList& jokers);
  static void OpenShop(const QString& initParams);

  SceneObject* listContent_ = nullptr;
  SceneObject* promoBlock_ = nullptr;
  SceneObject* promoContainer_ = nullptr;
  QQmlComponent* promoTemplate_ = nullptr;
  SceneObject* noAdsEntry_ = nullptr;

  QList<SceneObject*> entries_;
  /// The daily bonus entry from its claim to the end of its celebration.
  WeakRef<SceneObject> claimed_;
  /// From `Show` to `Hide`.
  Subscription subscriptions_;
};

}  // namespace tavlin
