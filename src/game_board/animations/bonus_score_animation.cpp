/*
 * Moves a bonus towards its destination while its clip plays, and puts off its own end until the
 * sound is over too. Play records the starting point, LateUpdate steers from there, and OnFinished
 * merely notes that the clip is done.
 */
#include "game_board/animations/bonus_score_animation.h"

#include "engine/scene/qml_type.h"
#include "engine/scene/rect_transform.h"
#include "game_board/animations/letter_anim.h"
#include "game_board/letters/letter_builder.h"
#include "shell/sound/svc_sound.h"

namespace tavlin {

namespace {

constexpr double kSoundDelay = 0.2;

}  // namespace

TAVLIN_QML_TYPE(BonusScoreAnimation)

void BonusScoreAnimation::SetLetter(const LetterBuilder* letter, SceneObject* dest) {
  dest_ = dest;
  LetterColorAnimHelper::InitColor(*animator(), letter->color());
}

void BonusScoreAnimation::Play() {
  AnimBehavior::Play();
  if (sound_) SvcSound::Instance().Play(sound_, kSoundDelay);
  correcting_ = true;
  initialPos_ = RectTransform::Of(object()).position();
}

void BonusScoreAnimation::LateUpdate() {
  AnimBehavior::LateUpdate();
  if (correcting_ && dest_) {
    const QPointF target = WorldRect(dest_).center();
    // `speedX_` and `speedY_` are fractions of the way, not velocities: 0.5 between x 100 and x
    // 300 gives 200.
    RectTransform::Of(object()).SetPosition({std::lerp(initialPos_.x(), target.x(), speedX_),
                                             std::lerp(initialPos_.y(), target.y(), speedY_)});
  }
  if (animFinished_ && !(sound_ && sound_->isPlaying())) ConfirmFinished();
}

}  // namespace tavlin

#include "moc_bonus_score_animation.cpp"
