/*
 * Turns counts of victories and defeats into two chips and an animated pie. SetStats fills the
 * chips at once but only stores the pie's targets, which OnEnable then animates from zero. Every
 * frame goes through Show, which also puts the pie back to its start when it is disabled.
 */
#include "accounts/statistics/stats_charts.h"

#include "engine/animation/animator.h"
#include "engine/scene/qml_type.h"
#include "shell/labels/localized_text.h"

namespace tavlin {

TAVLIN_QML_TYPE(CtrlerStatInPie)
TAVLIN_QML_TYPE(CtrlerStatInChip)
TAVLIN_QML_TYPE(CtrlerStatsCharts)

void CtrlerStatInPie::OnEnable() {
  const bool played = TextNbPartiesToReach > 0;
  SetActive(imgNone_, !played);
  SetActive(imgVictory_, played);
  SetActive(imgDefeat_, played);
  Show(0);
  // The tween runs linearly because Show applies its own curves to the time; easing here as well
  // would bend them twice.
  filling_ = Tween::Value(this, 0, 1, 1, [this](double time) {
               Show(time);
             }).SetEase(QEasingCurve::Linear);
}

void CtrlerStatInPie::OnDisable() {
  // The tween is stopped first, so that it cannot draw over the reset that follows.
  filling_.Kill();
  Show(0);
}

void CtrlerStatInPie::Show(double time) {
  const double share = QEasingCurve(QEasingCurve::OutCubic).valueForProgress(time);
  imgVictory_->SetFillAmount(share * VictoryRatioToReach);
  imgDefeat_->SetFillAmount(share * DefeatRatioToReach);
  // Rounding down keeps the full total for the end. With 10 games, half the time gives a share of
  // 0.875, and 8 is shown.
  ShowNumber(textNbParties_, qFloor(share * TextNbPartiesToReach));
  // OutBack passes 1 before it settles, so the number swells briefly; the opacity uses the share,
  // which stays within 0 and 1.
  textNbParties_->setScale(QEasingCurve(QEasingCurve::OutBack).valueForProgress(time));
  textNbParties_->setOpacity(share);
}

void CtrlerStatInChip::SetTextNb(int count) {
  ShowNumber(textNb_, count);
  SetActive(object(), count > 0);
}

void CtrlerStatInChip::OnEnable() {
  if (auto* animator = GetComponent<Animator>()) animator->SetBool("isGo", true);
}

void CtrlerStatInChip::OnDisable() {
  if (auto* animator = GetComponent<Animator>()) animator->Restart();
}

void CtrlerStatsCharts::SetStats(int victories, int defeats) {
  const int total = victories + defeats;
  const auto show = [total](CtrlerStatInChip* chip, int count) {
    // No games would mean dividing by zero, so both ratios are 0 then. With 3 victories and 1
    // defeat they are 0.75 and 0.25.
    const double ratio = total == 0 ? 0 : static_cast<double>(count) / total;
    chip->SetTextNb(count);
    chip->SetTextRatio(ratio);
    return ratio;
  };
  ctrlerPie_->TextNbPartiesToReach = total;
  ctrlerPie_->VictoryRatioToReach = show(ctrlerChipVictory_, victories);
  ctrlerPie_->DefeatRatioToReach = show(ctrlerChipDefeat_, defeats);
}

}  // namespace tavlin

#include "moc_stats_charts.cpp"
