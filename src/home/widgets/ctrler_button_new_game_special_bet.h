#pragma once

#include "engine/scene/component.h"
#include "engine/ui/label.h"
#include "protocol/dto/values.h"

namespace tavlin {

/// The new-game button while a special bet runs: in that bet's colours, with its name and the time
/// that is left.
class CtrlerButtonNewGameSpecialBet : public Component {
  Q_OBJECT
  Q_PROPERTY(QQuickItem* iconBackground MEMBER iconBackground_)
  Q_PROPERTY(QQuickItem* iconForeground MEMBER iconForeground_)
  Q_PROPERTY(tavlin::Label* betName MEMBER betName_)
  Q_PROPERTY(tavlin::Label* timer MEMBER timer_)
  /// The texts and icons that take the bet's text colour.
  Q_PROPERTY(QList<QQuickItem*> inked MEMBER inked_)

 public:
  /// Null hides the button.
  void SetBet(const dto::Ref<dto::BetConfDto>& bet);

 signals:
  /// With the number of its `BetTypeDto`, by which the template chooses background and lettering.
  void betSet(int type);

 private:
  void Update() override;

  SceneObject* iconBackground_ = nullptr;
  SceneObject* iconForeground_ = nullptr;
  Label* betName_ = nullptr;
  Label* timer_ = nullptr;
  QList<SceneObject*> inked_;
};

}  // namespace tavlin
