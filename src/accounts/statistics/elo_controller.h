#pragma once

#include <QQmlComponent>

#include "accounts/badges/badge_images.h"
#include "engine/ui/picture.h"
#include "engine/ui/slider.h"
#include "protocol/dto/dto_fwd.h"
#include "shell/labels/ui_localize.h"

namespace tavlin {

/// The player's way to the next level, as a graduated slider. The first and the highest level show
/// a notice instead.
class EloController : public Component {
  Q_OBJECT
  Q_PROPERTY(tavlin::Slider* levelObject MEMBER levelObject_)
  Q_PROPERTY(tavlin::Picture* playerImage MEMBER playerImage_)
  Q_PROPERTY(int nbrIncrements MEMBER nbrIncrements_)
  Q_PROPERTY(QQuickItem* graduation MEMBER graduation_)
  /// A mark, with the properties `at`, from 0 to 1, and `weight`, from 0 (little) to 2 (strong).
  Q_PROPERTY(QQmlComponent* grade MEMBER grade_)
  Q_PROPERTY(tavlin::UiLocalize* minText MEMBER minText_)
  Q_PROPERTY(tavlin::UiLocalize* maxText MEMBER maxText_)
  Q_PROPERTY(tavlin::ApplyLevelImage* levelMax MEMBER levelMax_)
  /// The objects whose level images show this level and the next.
  Q_PROPERTY(QQuickItem* minEnd MEMBER minEnd_)
  Q_PROPERTY(QQuickItem* maxEnd MEMBER maxEnd_)
  /// How far the slider has come towards its value, driven by the animator.
  Q_PROPERTY(double lerpValue MEMBER lerpValue_ WRITE SetLerpValue)

 public:
  void Init(const dto::UserStatsResponseDto& stats);
  void SetPlayerImage(const QImage& texture) { playerImage_->SetTexture(texture); }
  Q_INVOKABLE void MoreInfos();

 protected:
  void OnDisable() override { SetLerpValue(0); }

 private:
  void SetLerpValue(double value);
  void Graduate(int steps);

  Slider* levelObject_ = nullptr;
  Picture* playerImage_ = nullptr;
  int nbrIncrements_ = 10;
  SceneObject* graduation_ = nullptr;
  QQmlComponent* grade_ = nullptr;
  UiLocalize* minText_ = nullptr;
  UiLocalize* maxText_ = nullptr;
  ApplyLevelImage* levelMax_ = nullptr;
  SceneObject* minEnd_ = nullptr;
  SceneObject* maxEnd_ = nullptr;
  double lerpValue_ = 0;
  qint64 visualValue_ = 0;
};

}  // namespace tavlin
