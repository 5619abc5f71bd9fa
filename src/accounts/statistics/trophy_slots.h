#pragma once

#include "engine/scene/component.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"

namespace tavlin {

/// The place of one league's cup on the shelf, which stays faint until the cup is won.
class ProfileCupController : public Component {
  Q_OBJECT
  Q_PROPERTY(int cupLevel MEMBER cupLevel)
  Q_PROPERTY(tavlin::Picture* cupImage MEMBER cupImage_)
  Q_PROPERTY(tavlin::Label* cupName MEMBER cupName_)
  Q_PROPERTY(QQuickItem* counter MEMBER counter_)
  Q_PROPERTY(tavlin::Label* counterLabelText MEMBER counterLabelText_)
  Q_PROPERTY(QQuickItem* counterOutline MEMBER counterOutline_)

 public:
  void Init(int amount);

  int cupLevel = 0;

 protected:
  void Start() override;

 private:
  Picture* cupImage_ = nullptr;
  Label* cupName_ = nullptr;
  SceneObject* counter_ = nullptr;
  Label* counterLabelText_ = nullptr;
  SceneObject* counterOutline_ = nullptr;
};

/// The place of one kind of medal, with the number won.
class ProfileMedalController : public Component {
  Q_OBJECT
  /// The number of a `MedalTypeDto`.
  Q_PROPERTY(int medalType MEMBER medalType_)
  Q_PROPERTY(QQuickItem* medalImageBestPlayer MEMBER medalImageBestPlayer_)
  Q_PROPERTY(QQuickItem* medalImageMostActive MEMBER medalImageMostActive_)
  Q_PROPERTY(QQuickItem* medalImageSlot MEMBER medalImageSlot_)
  Q_PROPERTY(tavlin::Label* medalName MEMBER medalName_)
  Q_PROPERTY(QQuickItem* counter MEMBER counter_)
  Q_PROPERTY(tavlin::Label* counterLabelText MEMBER counterLabelText_)

 public:
  void Init(int amount);

 protected:
  void Start() override;

 private:
  int medalType_ = 0;
  SceneObject* medalImageBestPlayer_ = nullptr;
  SceneObject* medalImageMostActive_ = nullptr;
  SceneObject* medalImageSlot_ = nullptr;
  Label* medalName_ = nullptr;
  SceneObject* counter_ = nullptr;
  Label* counterLabelText_ = nullptr;
};

/// A league's icon, and its short name when there is a label for it.
class StatsLeagueController : public Component {
  Q_OBJECT
  Q_PROPERTY(tavlin::Picture* leagueLevelIco MEMBER leagueLevelIco_)
  Q_PROPERTY(tavlin::Label* txtLeagueName MEMBER txtLeagueName_)

 public:
  int leagueLevel() const { return leagueLevel_; }
  void SetLeagueLevel(int level);

 protected:
  void OnEnable() override { SetLeagueLevel(leagueLevel_); }

 private:
  Picture* leagueLevelIco_ = nullptr;
  Label* txtLeagueName_ = nullptr;
  int leagueLevel_ = 0;
};

}  // namespace tavlin
