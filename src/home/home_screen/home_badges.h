#pragma once

#include "engine/scene/component.h"
#include "engine/ui/label.h"

namespace tavlin {

/// The marks in the home screen's header: how many gifts wait, and that the shop has something new.
class HomeBadges : public Component {
  Q_OBJECT
  Q_PROPERTY(QQuickItem* giftsBadge MEMBER giftsBadge_)
  Q_PROPERTY(tavlin::Label* giftsCount MEMBER giftsCount_)
  Q_PROPERTY(QQuickItem* coinsBadge MEMBER coinsBadge_)
  Q_PROPERTY(QQuickItem* jokersBadge MEMBER jokersBadge_)

 private:
  void Awake() override;
  void ApplyGiftsBadge();
  void InventoryBadgeChange(bool shown);

  SceneObject* giftsBadge_ = nullptr;
  Label* giftsCount_ = nullptr;
  SceneObject* coinsBadge_ = nullptr;
  SceneObject* jokersBadge_ = nullptr;
};

}  // namespace tavlin
