#pragma once

#include <QQmlComponent>

#include "engine/scene/component.h"
#include "leagues_shop/badges/container_badges_controller.h"
#include "protocol/dto/trophies.h"

namespace tavlin {

class ProfileCamembertController;
class StatsValueController;

struct ProfileStats {
  int won = 0;
  int lost = 0;
  int gain = 0;
  dto::List<dto::CupBadgeDto> cupBadges{};
  dto::List<dto::LeagueCupDto> leagueCups{};
  dto::List<dto::MedalDto> medals{};
};

/// A profile's block of statistics: the ring of wins and losses, the coins won, the shelf of league
/// cups and the cup badges. It keeps what it is given before it is built.
class ProfileStatsController : public Component {
  Q_OBJECT
  Q_PROPERTY(QQmlComponent* prefabCamembert MEMBER prefabCamembert_)
  Q_PROPERTY(QQmlComponent* prefabCoins MEMBER prefabCoins_)
  Q_PROPERTY(QQmlComponent* prefabCup MEMBER prefabCup_)
  Q_PROPERTY(tavlin::ContainerBadgesController* badgesController MEMBER badgesController_)
  Q_PROPERTY(QList<QQuickItem*> cupsContainers MEMBER cupsContainers_)

 public:
  void UpdateStats(ProfileStats stats);
  int MedalTotal() const;

 protected:
  void Awake() override;

 private:
  virtual bool IsCurrentPlayer() const = 0;

  void BuildShelf();
  void DisplayStats();
  void DisplayCup(const dto::LeagueCupDto& cup);

  QQmlComponent* prefabCamembert_ = nullptr;
  QQmlComponent* prefabCoins_ = nullptr;
  QQmlComponent* prefabCup_ = nullptr;
  QList<QQuickItem*> cupsContainers_;
  ContainerBadgesController* badgesController_ = nullptr;
  StatsValueController* coinsStats_ = nullptr;
  /// Null until the block is built.
  ProfileCamembertController* camembert_ = nullptr;
  ProfileStats stats_;
};

class ProfileMeStatsController : public ProfileStatsController {
  Q_OBJECT

  bool IsCurrentPlayer() const override { return true; }
};

/// Shows neither coins nor counts of games.
class ProfileOtherStatsController : public ProfileStatsController {
  Q_OBJECT

  bool IsCurrentPlayer() const override { return false; }
};

}  // namespace tavlin
