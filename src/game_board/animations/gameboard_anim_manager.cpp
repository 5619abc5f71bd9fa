/*
 * Puts the bonuses that leave a tile and the changes of both score panels into the animation
 * queue. An animation gets its values and its trigger before it is added, since one without a
 * trigger is passed over. Both kinds of bonus go through PlayBonusAnim, and what it creates
 * destroys itself after playing, so the returned pointer is for setting it up, not for keeping.
 */
#include "game_board/animations/gameboard_anim_manager.h"

#include "engine/scene/qml_type.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/templates.h"
#include "game_board/animations/bonus_score_animation.h"
#include "game_board/letters/letter_builder.h"

namespace tavlin {

TAVLIN_QML_TYPE(ScorePanelAnims)
TAVLIN_QML_TYPE(GameboardAnimManager)

void GameboardAnimManager::PlayScoresAnim(int playerScore, int playerScoreDiff, int playerStarScore,
                                          int opponentScore, int opponentScoreDiff,
                                          int opponentStarScore) {
  struct Side {
    ScorePanelAnims& panel;
    int score;
    int diff;
    int starScore;
  };
  const Side sides[] = {{*player_, playerScore, playerScoreDiff, playerStarScore},
                        {*opponent_, opponentScore, opponentScoreDiff, opponentStarScore}};
  // One phase, on both panels at once. An animation that was given no trigger is passed over.
  const auto playOnBoth = [&](auto anim) {
    for (const Side& side : sides) AddAnim(side.panel.*anim);
    AddTemporization();
  };

  // No score changed, so stars that went away earned nothing: a star score of 2 is passed on as
  // -2, which means lost.
  if (playerScoreDiff == 0 && opponentScoreDiff == 0) {
    for (const Side& side : sides) {
      side.panel.starToScoreAnim->SetStarToScore(-std::max(side.starScore, 0));
    }
    return playOnBoth(&ScorePanelAnims::starToScoreAnim);
  }

  for (const auto& [panel, score, diff, starScore] : sides) {
    panel.starToScoreAnim->SetStarToScore(starScore);
    // A side whose score stands still gets no values for the other three animations, but its stars
    // can still be lost.
    if (diff == 0) continue;
    // Points from stars have a phase of their own: a gain of 12 with a star score of 2 shows 10
    // here, and the 2 follow.
    panel.scoreDiffAnim->SetDiff(diff - std::max(starScore, 0));
    panel.scoreAnim->SetNewScore(score);
    panel.scoreDiffEndAnim->DiffEnd();
  }
  playOnBoth(&ScorePanelAnims::scoreDiffAnim);
  playOnBoth(&ScorePanelAnims::starToScoreAnim);
  playOnBoth(&ScorePanelAnims::scoreAnim);
  playOnBoth(&ScorePanelAnims::scoreDiffEndAnim);
}

BonusScoreAnimation* GameboardAnimManager::PlayBonusAnim(const LetterBuilder* letter,
                                                         QQmlComponent* prefab, SceneObject* dest,
                                                         QPointF from) {
  auto* bonus = Instantiate<BonusScoreAnimation>(prefab, animContainer_);
  // Has to be set before the queue plays the bonus, as BonusScoreAnimation::Play takes its
  // starting point from here.
  RectTransform::Of(bonus->object()).SetPosition(from);
  bonus->SetLetter(letter, dest);
  bonus->AddLaunchTrigger();
  AddAnim(bonus);
  return bonus;
}

void GameboardAnimManager::PlayBonusScoreAnim(const LetterBuilder* letter,
                                              std::optional<QPointF> at) {
  const QPointF onLetter = WorldRect(letter->object()).center();
  BonusScoreAnimation* bonus =
      PlayBonusAnim(letter, bonusScorePrefab_, nullptr, at.value_or(onLetter));
  if (!at) bonus->HideFigure();
}

void GameboardAnimManager::PlayBonusStarAnim(const LetterBuilder* letter, double heightPercent,
                                             bool isPlayer) {
  SceneObject* counter = (isPlayer ? player_ : opponent_)->starAnim->object();
  // The speed is 1.5 in the top row, 1.25 halfway down and 1 in the last row.
  PlayBonusAnim(letter, bonusStarPrefab_, counter, WorldRect(letter->object()).center())
      ->SetSpeed(1.5 - 0.5 * heightPercent);
}

void GameboardAnimManager::PlayStarAnim(ScorePanelAnims& panel) {
  panel.starAnim->AddStar();
  AddAnim(panel.starAnim);
}

}  // namespace tavlin

#include "moc_gameboard_anim_manager.cpp"
