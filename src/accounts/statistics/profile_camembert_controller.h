/*
 * Declares the component that draws a player's win and loss ring; QML supplies the parts through
 * the properties, and one call to `UpdateStats` refreshes them all.
 */
#pragma once

#include "accounts/statistics/ring_arc.h"
#include "engine/scene/component.h"
#include "engine/ui/label.h"

namespace tavlin {

/// The ring of wins and losses with their percentages. Only the own profile also tells the counts.
class ProfileCamembertController : public Component {
  Q_OBJECT
  Q_PROPERTY(tavlin::RingArc* imageVictory MEMBER imageVictory_)
  Q_PROPERTY(tavlin::RingArc* imageDefeat MEMBER imageDefeat_)
  Q_PROPERTY(QQuickItem* imageNoGames MEMBER imageNoGames_)
  /// The disc that makes the pie a ring.
  Q_PROPERTY(QQuickItem* imageBackground MEMBER imageBackground_)
  Q_PROPERTY(QQuickItem* containerTotalGamesText MEMBER containerTotalGamesText_)
  Q_PROPERTY(tavlin::Label* txtPercentWon MEMBER txtPercentWon_)
  Q_PROPERTY(tavlin::Label* txtPercentLose MEMBER txtPercentLose_)
  Q_PROPERTY(tavlin::Label* txtAmountWonGames MEMBER txtAmountWonGames_)
  Q_PROPERTY(tavlin::Label* txtAmountLoseGames MEMBER txtAmountLoseGames_)
  Q_PROPERTY(tavlin::Label* txtAmountTotalGames MEMBER txtAmountTotalGames_)
  Q_PROPERTY(tavlin::Label* txtAmountTotalGamesLabel MEMBER txtAmountTotalGamesLabel_)

 public:
  // Scale of the inner disc on another player's profile. The own profile uses 1, so its ring is
  // thinner.
  static constexpr double PERCENT_SCALE_NOT_CURRENT_PLAYER_CIRCLE_WHITE = 0.5;

  // Needs the parts to be assigned, since it uses them without a null check. It keeps no counts,
  // so a later call simply replaces what is shown.
  Q_INVOKABLE void UpdateStats(int won, int lost, bool isCurrentPlayer);

 private:
  // The pointers start as null and are filled through the properties above.
  RingArc* imageVictory_ = nullptr;
  RingArc* imageDefeat_ = nullptr;
  SceneObject* imageNoGames_ = nullptr;
  SceneObject* imageBackground_ = nullptr;
  SceneObject* containerTotalGamesText_ = nullptr;
  Label* txtPercentWon_ = nullptr;
  Label* txtPercentLose_ = nullptr;
  Label* txtAmountWonGames_ = nullptr;
  Label* txtAmountLoseGames_ = nullptr;
  Label* txtAmountTotalGames_ = nullptr;
  Label* txtAmountTotalGamesLabel_ = nullptr;
};

}  // namespace tavlin
