#pragma once

#include "engine/scene/component.h"
#include "engine/ui/label.h"
#include "protocol/dto/game_configs.h"

namespace tavlin {

/// One bet in the list of bets: its name, stake and gain, and the level that unlocks it.
class BetEntryController : public Component {
  Q_OBJECT
  Q_PROPERTY(tavlin::Label* textBetName MEMBER textBetName_)
  Q_PROPERTY(tavlin::Label* textBet MEMBER textBet_)
  Q_PROPERTY(tavlin::Label* textGain MEMBER textGain_)
  Q_PROPERTY(QQuickItem* textBetCoins MEMBER textBetCoins_)
  Q_PROPERTY(QQuickItem* textGainCoins MEMBER textGainCoins_)
  Q_PROPERTY(QQuickItem* levelLocked MEMBER levelLocked_)
  Q_PROPERTY(QQuickItem* gameObjectLocked MEMBER gameObjectLocked_)
  Q_PROPERTY(QQuickItem* gameObjectUnlocked MEMBER gameObjectUnlocked_)

 public:
  const dto::Ref<dto::BetConfDto>& Data() const { return data_; }
  virtual void SetData(dto::Ref<dto::BetConfDto> data);

 private:
  void SetStyle();

  Label* textBetName_ = nullptr;
  Label* textBet_ = nullptr;
  Label* textGain_ = nullptr;
  SceneObject* textBetCoins_ = nullptr;
  SceneObject* textGainCoins_ = nullptr;
  SceneObject* levelLocked_ = nullptr;
  SceneObject* gameObjectLocked_ = nullptr;
  SceneObject* gameObjectUnlocked_ = nullptr;
  dto::Ref<dto::BetConfDto> data_;
};

/// The entry of a pro or flash bet, which counts down and leaves the list when the bet ends.
class ProBetEntryController : public BetEntryController {
  Q_OBJECT
  Q_PROPERTY(tavlin::Label* time MEMBER time_)

 public:
  void SetData(dto::Ref<dto::BetConfDto> data) override;

 protected:
  void Start() override { SetEnabled(time_ != nullptr); }
  void Update() override;

 private:
  void SetTime();

  Label* time_ = nullptr;
};

}  // namespace tavlin
