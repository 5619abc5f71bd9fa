/*
 * Keeps the labels of a score panel in step with its animations. StarToScoreAnim counts the
 * animator's StarScore down and gives each star to ScoreDiffAnim, which holds the sum until
 * ApplyDiff writes it out. ScoreAnim likewise holds a new score until UpdateScore shows it.
 */
#include "game_board/animations/score_anims.h"

#include "engine/animation/animator.h"
#include "engine/core/format.h"
#include "engine/scene/qml_type.h"
#include "engine/scene/rect_transform.h"
#include "shell/sound/svc_sound.h"

namespace tavlin {

TAVLIN_QML_TYPE(StarScoreAnim)
TAVLIN_QML_TYPE(ScoreDiffAnim)
TAVLIN_QML_TYPE(ScoreDiffEndAnim)
TAVLIN_QML_TYPE(ScoreAnim)
TAVLIN_QML_TYPE(StarToScoreAnim)

void StarScoreAnim::OnFinished() {
  SvcSound::Instance().OnStarToScore();
  Count(1);
}

void StarScoreAnim::Count(int stars) {
  // The label's text is itself the counter. The sum is widened to 64 bits so that it cannot
  // overflow, and one below 0 leaves the label as it is.
  if (const qint64 count = qint64{text_->text().toInt()} + stars; count >= 0) {
    text_->SetText(ToText(count));
  }
}

void ScoreDiffAnim::SetDiff(int diff) {
  diff_ = diff;
  ApplyDiff();
  // A difference of 0 counts as positive and reads "+0".
  animator()->SetBool("Positive", diff >= 0);
  AddLaunchTrigger();
}

void ScoreDiffAnim::AddToDiff(int score) {
  // Changes the number alone; the label shows it at the next ApplyDiff.
  diff_ += score;
  animator()->SetTrigger("AddStar");
}

void ScoreDiffAnim::ApplyDiff() {
  // The format supplies the sign, so -12 is passed as 12 and reads "-12".
  diffText_->SetText(Format(diff_ < 0 ? negativeFormat : positiveFormat, std::abs(diff_)));
}

void ScoreAnim::SetNewScore(int score) {
  score_ = score;
  AddLaunchTrigger();
}

void ScoreAnim::UpdateScore() {
  SvcSound::Instance().OnScore();
  playerScore_->SetText(ToText(score_));
}

void StarToScoreAnim::SetStarToScore(int stars) {
  if (stars < 0) AddTrigger("RemoveAll");
  if (stars <= 0) return;
  animator()->SetInteger("StarScore", stars);
  AddTrigger("Score1");
}

void StarToScoreAnim::NextStarScore() {
  if (const int left = animator()->GetInteger("StarScore"); left > 0) {
    SvcSound::Instance().OnStarToScore();
    score_->AddToDiff(1);
    animator()->SetInteger("StarScore", left - 1);
  }
  // Set on each call, even with no star left, when StarScore stays at 0.
  animator()->SetTrigger("Score1");
}

void StarToScoreAnim::LateUpdate() {
  AnimBehavior::LateUpdate();
  if (!playing() || starScoreTranslationStep_ <= 0) return;
  // Both ends are read anew each frame, so the star follows a panel that moves. A step above 1 is
  // held at the target.
  const QPointF origin = WorldRect(starScoreOrigin_).center();
  const QPointF way = WorldRect(starScoreTarget_).center() - origin;
  RectTransform::Of(starScore_)
      .SetPosition(origin + way * std::min(starScoreTranslationStep_, 1.0));
}

}  // namespace tavlin

#include "moc_score_anims.cpp"
