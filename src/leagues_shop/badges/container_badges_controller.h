#pragma once

#include "engine/ui/scroll_rect.h"
#include "engine/ui/toggle.h"
#include "protocol/dto/trophies.h"

namespace tavlin {

/// The badges of a player's cups, on pages that are swiped through; see `CupBadges`.
class ContainerBadgesController : public Component {
  Q_OBJECT
  /// The pages are the children of its content.
  Q_PROPERTY(tavlin::ScrollRect* pager MEMBER pager_)
  Q_PROPERTY(QQuickItem* toggleGroup MEMBER toggleGroup_)
  Q_PROPERTY(int entryCount READ EntryCount NOTIFY badgesChanged)

 public:
  static constexpr int NB_BADGES_PER_PANE = 6;

  /// They show in the next frame.
  void SetBadges(const dto::List<dto::CupBadgeDto>& badges);
  /// The number of cups won.
  int GetNbBadgeCups() const;
  int EntryCount() const { return static_cast<int>(badges_.size()); }

 signals:
  void badgesChanged();

 protected:
  void Update() override;

 private:
  void AddPage();
  void Fill();
  void SnapToPage();

  ScrollRect* pager_ = nullptr;
  SceneObject* toggleGroup_ = nullptr;
  std::vector<dto::Ref<dto::CupBadgeDto>> badges_;
  bool isBadgeListUpdated_ = true;
  QList<Toggle*> indicators_;
  int page_ = 0;
  bool dragging_ = false;
  double snapVelocity_ = 0;
};

}  // namespace tavlin
