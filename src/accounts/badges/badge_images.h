#pragma once

#include "engine/scene/component.h"
#include "protocol/dto/trophies.h"
#include "shell/images/player_image_controller.h"

namespace tavlin {

/// Shows a player's level on the picture that is its object.
class ApplyLevelImage : public Component, public ILevelImage {
  Q_OBJECT
  Q_PROPERTY(int currentLevel READ currentLevel WRITE Init NOTIFY levelChanged)
  Q_PROPERTY(LevelAssetSize assetSize MEMBER assetSize_)
  /// The level's ribbon instead of its badge.
  Q_PROPERTY(bool isCartouche MEMBER isCartouche_)

 public:
  enum LevelAssetSize { Small = 30, Medium = 40, Big = 60, XL = 120 };
  Q_ENUM(LevelAssetSize)

  /// A level out of range shows the nearest one.
  void Init(int level) override;
  int currentLevel() const { return currentLevel_.value_or(-100); }

 signals:
  void levelChanged();

 protected:
  void OnEnable() override;

 private:
  std::optional<int> currentLevel_;
  LevelAssetSize assetSize_ = Small;
  bool isCartouche_ = false;
};

/// Shows a league's blazon, logo or cup on the picture that is its object.
class ApplyLeagueLevelImage : public Component {
  Q_OBJECT
  Q_PROPERTY(LeagueLevelTypeImage type MEMBER type_)
  /// Tints it with the league's colour: meant for the logos, which are white.
  Q_PROPERTY(bool applyColor MEMBER applyColor_)

 public:
  enum LeagueLevelTypeImage { CHAMP, LOGO, CUP };
  Q_ENUM(LeagueLevelTypeImage)

  /// A level out of range shows the nearest one.
  Q_INVOKABLE void Init(int level);

  static QString SpritePath(LeagueLevelTypeImage type, int level);

 protected:
  void OnEnable() override;

 private:
  LeagueLevelTypeImage type_ = CHAMP;
  bool applyColor_ = false;
  std::optional<int> level_;
};

/// Shows a medal through its object's animator, and hides the object without one.
class ApplyMedalImage : public Component, public IMedalImage {
  Q_OBJECT

 public:
  dto::MedalTypeDto medalType() const { return medalType_; }
  void SetMedalType(dto::MedalTypeDto type) override;

 protected:
  void OnEnable() override;

 private:
  dto::MedalTypeDto medalType_ = dto::MedalTypeDto::UNKNOWN;
};

}  // namespace tavlin
