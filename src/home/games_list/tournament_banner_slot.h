#pragma once

#include "engine/scene/component.h"

namespace tavlin {

class TournamentCtlerButton;

/// Keeps the league's or the cup's banner in `container` while a tournament runs or its rewards are
/// awaited. It belongs on an object that stays active when the container is hidden.
class TournamentBannerSlot : public Component {
  Q_OBJECT
  Q_PROPERTY(QQuickItem* container MEMBER container_)

 private:
  void Awake() override { FixedUpdate(); }
  void FixedUpdate() override;
  TournamentCtlerButton& Banner(bool cup);

  SceneObject* container_ = nullptr;
  TournamentCtlerButton* button_ = nullptr;
  bool buttonIsCup_ = false;
  bool isTournamentVisible_ = false;
  bool isRewardVisible_ = false;
};

}  // namespace tavlin
