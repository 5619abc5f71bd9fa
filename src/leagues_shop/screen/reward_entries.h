#pragma once

#include "engine/scene/component.h"
#include "engine/ui/label.h"

namespace tavlin {

// The two rows for the reward of a bracket of ranks. `start` is the last rank of the bracket above.

/// The compact one, of the leagues screen.
class Leagues_MainView_Reward_Entry : public Component {
  Q_OBJECT
  Q_PROPERTY(tavlin::Label* position MEMBER position_)
  Q_PROPERTY(tavlin::Label* gain MEMBER gain_)

 public:
  void Init(int start, int end, int coins, int jokers, const std::optional<QColor>& color);

 private:
  Label* position_ = nullptr;
  Label* gain_ = nullptr;
};

/// The wide one, for a table of its own.
class Leagues_RewardsEntry : public Component {
  Q_OBJECT
  Q_PROPERTY(tavlin::Label* rank MEMBER rank_)
  /// Each lies in an object with its icon, which is hidden for an amount of 0.
  Q_PROPERTY(tavlin::Label* coins MEMBER coins_)
  Q_PROPERTY(tavlin::Label* jokers MEMBER jokers_)
  Q_PROPERTY(QQuickItem* plus MEMBER plus_)
  Q_PROPERTY(QQuickItem* separator MEMBER separator_)

 public:
  void setRewardsEntry(int start, int end, int coins, int jokers, bool isLast);

 private:
  Label* rank_ = nullptr;
  Label* coins_ = nullptr;
  Label* jokers_ = nullptr;
  SceneObject* plus_ = nullptr;
  SceneObject* separator_ = nullptr;
};

}  // namespace tavlin
