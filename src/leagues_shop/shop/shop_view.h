#pragma once

#include <QQmlComponent>

#include "engine/ui/scroll_rect.h"
#include "leagues_shop/shop/in_app_controller.h"
#include "shell/levels/tavlin_view_manager.h"

namespace tavlin {

/// The level "Shop": the offers, coin packs and joker packs of the `InAppController` beside it.
/// "GoToEnd=true" opens it scrolled to its end.
class ShopView : public TavlinViewManager {
  Q_OBJECT
  Q_PROPERTY(QQuickItem* shopAvailable MEMBER shopAvailable_)
  Q_PROPERTY(QQuickItem* shopNotAvailable MEMBER shopNotAvailable_)
  Q_PROPERTY(QQmlComponent* entryTemplate MEMBER entryTemplate_)
  Q_PROPERTY(QQmlComponent* specialEntryTemplate MEMBER specialEntryTemplate_)
  /// The parents of the entries. The title of each is shown while it has any.
  Q_PROPERTY(QQuickItem* offeredList MEMBER offeredList_)
  Q_PROPERTY(QQuickItem* coinsList MEMBER coinsList_)
  Q_PROPERTY(QQuickItem* jokerList MEMBER jokerList_)
  Q_PROPERTY(tavlin::ScrollRect* scrollrect MEMBER scrollrect_)

 public:
  void OnBackClicked() override;

 private:
  void OnAwake() override;
  void OnStart() override {}
  bool ParseInitParam(const QString& key, const QString& value) override;

  void OnInAppInitialized(bool success, InAppController::UserPopupStatus status);
  void PopulateSpecial();
  void Populate(const ProductList& products, SceneObject* list);
  void Buy(const ProductPtr& product);

  SceneObject* shopAvailable_ = nullptr;
  SceneObject* shopNotAvailable_ = nullptr;
  QQmlComponent* entryTemplate_ = nullptr;
  QQmlComponent* specialEntryTemplate_ = nullptr;
  SceneObject* offeredList_ = nullptr;
  SceneObject* coinsList_ = nullptr;
  SceneObject* jokerList_ = nullptr;
  ScrollRect* scrollrect_ = nullptr;
  InAppController* inApp_ = nullptr;
  bool goToEndOfScroller_ = false;
  bool isNewShopVersion_ = false;
};

}  // namespace tavlin
