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
  /// The number of a `BetTypeDto`, by which the template chooses the background and the lettering.
  Q_PROPERTY(int betType MEMBER betType_ NOTIFY betTypeChanged)

 public:
  /// Null hides the button.
  void SetBet(const dto::Ref<dto::BetConfDto>& bet);

 signals:
  void betTypeChanged();

 private:
  void Update() override;

  SceneObject* iconBackground_ = nullptr;
  SceneObject* iconForeground_ = nullptr;
  Label* betName_ = nullptr;
  Label* timer_ = nullptr;
  QList<SceneObject*> inked_;
  int betType_ = 0;
};

}  // namespace tavlin
