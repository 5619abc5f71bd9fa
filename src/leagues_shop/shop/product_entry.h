#pragma once

#include "engine/scene/component.h"
#include "engine/ui/label.h"
#include "leagues_shop/catalogue/store_product.h"

namespace tavlin {

/// What every entry of the shop shows of its product: what it holds, and the days without ads that
/// come with it. Every reference is optional.
class ProductEntry : public Component {
  Q_OBJECT
  Q_PROPERTY(QQuickItem* jokersImage MEMBER jokersImage_)
  Q_PROPERTY(QQuickItem* coinsImage MEMBER coinsImage_)
  Q_PROPERTY(QQuickItem* stopAdsContainer MEMBER stopAdsContainer_)
  Q_PROPERTY(tavlin::Label* stopAdsDuration MEMBER stopAdsDuration_)

 public:
  static constexpr auto kCoinsKey = "Txt.Shop.Coins";
  static constexpr auto kJokersKey = "Txt.Shop.Jokers";
  static constexpr auto kCoinKey = "Txt.Shop.Coins.Singular";
  static constexpr auto kJokerKey = "Txt.Shop.Jokers.Singular";
  /// The key of the name of that many coins or jokers.
  static const char* ContentKey(bool jokers, qint64 count);

  const ProductPtr& product() const { return product_; }
  /// The template's button.
  Q_INVOKABLE void OnBuyClick();

  std::function<void(const ProductPtr&)> OnClick;

 protected:
  static QString Number(qint64 number);
  static void Write(Label* label, const QString& text);
  void ShowContentImage();
  void ShowStopAds();

  ProductPtr product_;

 private:
  SceneObject* jokersImage_ = nullptr;
  SceneObject* coinsImage_ = nullptr;
  SceneObject* stopAdsContainer_ = nullptr;
  Label* stopAdsDuration_ = nullptr;
};

}  // namespace tavlin
