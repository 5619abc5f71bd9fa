/*
 * Fills the level slider from the player's statistics and picks one of three animator triggers:
 * beginner, highest level or normal progress. In the normal case `Init` stores the target in
 * `visualValue_`, and `SetLerpValue` then moves the slider from zero to it as the animator raises
 * the factor.
 */
#include "accounts/statistics/elo_controller.h"

#include "analytics/tavlin_events.h"
#include "engine/animation/animator.h"
#include "engine/scene/qml_type.h"
#include "engine/scene/templates.h"
#include "protocol/dto/statistics.h"
#include "server_client/config/svc_config_manager.h"
#include "shell/labels/label_key_constants.h"
#include "shell/popups/svc_popup.h"

namespace tavlin {
namespace {

void ShowEnd(SceneObject* end, UiLocalize* name, int level) {
  for (auto* image : GetComponentsInChildren<ApplyLevelImage>(end, Search::kIncludeInactive))
    image->Init(level);
  name->Show(LabelKeyConstants::ELO_CAPITAL_NAME + ToText(level));
}

}  // namespace

TAVLIN_QML_TYPE(EloController)

void EloController::Init(const dto::UserStatsResponseDto& stats) {
  auto* animator = GetComponent<Animator>();
  const int level = std::max(stats.level, 0);
  // Empties the slider before the early returns, so no earlier progress stays on show.
  SetLerpValue(0);
  if (level == 1) return animator->SetTrigger("Beginner");
  if (level >= SvcConfigManager::Instance().MaxLevel()) {
    levelMax_->Init(level);
    return animator->SetTrigger("MaxLevel");
  }

  ShowEnd(minEnd_, minText_, level);
  ShowEnd(maxEnd_, maxText_, level + 1);
  // Widening to double before the subtraction keeps it from overflowing int.
  levelObject_->SetMaxValue(static_cast<double>(stats.scoreMaxRange) - stats.scoreMinRange);
  const int steps = nbrIncrements_ * level;
  // Rounds down to a whole multiple of `steps`: at level 3 with 10 increments, 75 points above the
  // minimum become 75 / 30 * 30 = 60. Level 0 gives zero steps, hence the guard against division
  // by zero.
  visualValue_ = steps == 0 ? 0 : (qint64{stats.score} - stats.scoreMinRange) / steps * steps;
  Graduate(steps);
  animator->SetTrigger("Elo");
}

void EloController::Graduate(int steps) {
  DestroyChildren(graduation_);
  const int half = nbrIncrements_ / 2;
  for (int step = 1; step < steps; ++step) {
    // With 10 increments, step 10 weighs 2, step 5 weighs 1 and step 3 weighs 0. The test of
    // `half` avoids a modulo by zero when there is a single increment.
    const int weight = step % nbrIncrements_ == 0 ? 2 : half > 0 && step % half == 0 ? 1 : 0;
    Instantiate(grade_, graduation_,
                {{"at", static_cast<double>(step) / steps}, {"weight", weight}});
  }
}

void EloController::SetLerpValue(double value) {
  lerpValue_ = value;
  levelObject_->SetValue(static_cast<double>(visualValue_) * std::clamp(value, 0.0, 1.0));
}

void EloController::MoreInfos() {
  TavlinEvents::MyProfileLevelHint();
  SvcPopup::Instance().ShowEloPopup({});
}

}  // namespace tavlin

#include "moc_elo_controller.cpp"
