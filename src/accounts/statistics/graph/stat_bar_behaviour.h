#pragma once

#include "accounts/badges/badge_images.h"
#include "engine/ui/toggle.h"
#include "shell/images/raw_image_loader.h"
#include "shell/lists/item_in_scrollable_list.h"

namespace tavlin {

class StatGraphController;

/// One opponent's bar of the friends graph: as high as their games together, with the share of
/// defeats at its foot. Its object is the toggle that selects it.
class StatBarBehaviour : public ItemInScrollableList {
  Q_OBJECT
  Q_PROPERTY(tavlin::RawImageLoader* picture MEMBER picture_)
  Q_PROPERTY(tavlin::ApplyLevelImage* level MEMBER level_)
  Q_PROPERTY(tavlin::ApplyMedalImage* medal MEMBER medal_)
  /// The whole bar, and the defeats in front of it.
  Q_PROPERTY(QQuickItem* back MEMBER back_)
  Q_PROPERTY(QQuickItem* front MEMBER front_)

 public:
  void SetScore(int victories, int defeats);
  void SetPlayerData(const QString& name, const QString& friendCode, const QString& pictureUrl,
                     int level, bool fake);
  void SetLinearScale(double scale) { SetLinearScaleFromMinValue(scale, 0); }
  void SetLinearScaleFromMinValue(double scale, double minValue) {
    value_ = (NbParty() - minValue) * scale;
  }
  void SetStatGraphController(StatGraphController* graph) { container_ = graph; }

  int victory() const { return victory_; }
  int defeat() const { return defeat_; }
  int NbParty() const { return victory_ + defeat_; }
  /// The share of defeats, from 0 to 1.
  double percent() const { return NbParty() > 0 ? static_cast<double>(defeat_) / NbParty() : 0; }
  const QString& PlayerName() const { return name_; }
  const QString& FriendCode() const { return friendCode_; }

  Q_INVOKABLE void OnSelectChange(bool selected);
  void OnInvisible() override;

  int index = 0;
  double minBackHeight = 0;
  /// The least that either part takes up unless it is empty.
  double minFrontHeight = 0;

 protected:
  void OnDisable() override { GetComponent<Toggle>()->SetIsOn(false); }
  void ApplyImmediateData() override;
  void ApplyDelayedData() override;

 private:
  RawImageLoader* picture_ = nullptr;
  ApplyLevelImage* level_ = nullptr;
  ApplyMedalImage* medal_ = nullptr;
  SceneObject* back_ = nullptr;
  SceneObject* front_ = nullptr;
  WeakRef<StatGraphController> container_;
  int victory_ = 0;
  int defeat_ = 0;
  double value_ = 0;
  QString name_;
  QString friendCode_;
  QString pictureUrl_;
  bool isFake_ = false;
};

/// Lets the bars grow one after the other, through the trigger "Ready" of each bar's animator.
class StatGraphBarAnimationActivation : public Component {
  Q_OBJECT
  Q_PROPERTY(double waitingTimePerItem MEMBER waitingTimePerItem_)

 protected:
  void Start() override;

 private:
  double waitingTimePerItem_ = 0.2;
};

}  // namespace tavlin
