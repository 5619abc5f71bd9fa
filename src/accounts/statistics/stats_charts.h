#pragma once

#include "accounts/statistics/ring_arc.h"
#include "engine/animation/tween.h"
#include "engine/core/format.h"
#include "engine/scene/component.h"
#include "engine/ui/label.h"

namespace tavlin {

/// A pie of victories and defeats that fills, and counts its games up, each time it is shown.
class CtrlerStatInPie : public Component {
  Q_OBJECT
  Q_PROPERTY(tavlin::RingArc* imgVictory MEMBER imgVictory_)
  Q_PROPERTY(tavlin::RingArc* imgDefeat MEMBER imgDefeat_)
  Q_PROPERTY(QQuickItem* imgNone MEMBER imgNone_)
  Q_PROPERTY(tavlin::Label* textNbParties MEMBER textNbParties_)

 public:
  int TextNbPartiesToReach = 0;
  double VictoryRatioToReach = 0;
  double DefeatRatioToReach = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  /// The state at `time`, from 0 to 1.
  void Show(double time);

  RingArc* imgVictory_ = nullptr;
  RingArc* imgDefeat_ = nullptr;
  SceneObject* imgNone_ = nullptr;
  Label* textNbParties_ = nullptr;
  Tween filling_;
};

/// A count with its percentage, hidden while the count is 0.
class CtrlerStatInChip : public Component {
  Q_OBJECT
  Q_PROPERTY(tavlin::Label* textNb MEMBER textNb_)
  Q_PROPERTY(tavlin::Label* textPerc MEMBER textPerc_)

 public:
  void SetTextNb(int count);
  void SetTextRatio(double ratio) { textPerc_->SetText(Format("{0}%", qRound(ratio * 100))); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Label* textNb_ = nullptr;
  Label* textPerc_ = nullptr;
};

/// The pie between its two chips.
class CtrlerStatsCharts : public Component {
  Q_OBJECT
  Q_PROPERTY(tavlin::CtrlerStatInPie* ctrlerPie MEMBER ctrlerPie_)
  Q_PROPERTY(tavlin::CtrlerStatInChip* ctrlerChipVictory MEMBER ctrlerChipVictory_)
  Q_PROPERTY(tavlin::CtrlerStatInChip* ctrlerChipDefeat MEMBER ctrlerChipDefeat_)

 public:
  /// The pie takes them up when it is next shown.
  void SetStats(int victories, int defeats);

 private:
  CtrlerStatInPie* ctrlerPie_ = nullptr;
  CtrlerStatInChip* ctrlerChipVictory_ = nullptr;
  CtrlerStatInChip* ctrlerChipDefeat_ = nullptr;
};

}  // namespace tavlin
