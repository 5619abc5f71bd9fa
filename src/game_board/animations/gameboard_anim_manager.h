#pragma once

#include <QQmlComponent>

#include <optional>

#include "game_board/animations/score_anims.h"
#include "shell/sequencer/anim_manager_behavior.h"

namespace tavlin {

class BonusScoreAnimation;
class LetterBuilder;

/// The five animations of one score panel.
class ScorePanelAnims : public QObject {
  Q_OBJECT
  Q_PROPERTY(tavlin::StarScoreAnim* starAnim MEMBER starAnim)
  Q_PROPERTY(tavlin::ScoreAnim* scoreAnim MEMBER scoreAnim)
  Q_PROPERTY(tavlin::ScoreDiffAnim* scoreDiffAnim MEMBER scoreDiffAnim)
  Q_PROPERTY(tavlin::ScoreDiffEndAnim* scoreDiffEndAnim MEMBER scoreDiffEndAnim)
  Q_PROPERTY(tavlin::StarToScoreAnim* starToScoreAnim MEMBER starToScoreAnim)

 public:
  StarScoreAnim* starAnim = nullptr;
  ScoreAnim* scoreAnim = nullptr;
  ScoreDiffAnim* scoreDiffAnim = nullptr;
  ScoreDiffEndAnim* scoreDiffEndAnim = nullptr;
  StarToScoreAnim* starToScoreAnim = nullptr;
};

/// The animation queue of a board, with the bonuses and the score panels' sequences.
class GameboardAnimManager : public AnimManagerBehavior {
  Q_OBJECT
  Q_PROPERTY(QQuickItem* animContainer MEMBER animContainer_)
  Q_PROPERTY(tavlin::ScorePanelAnims* player MEMBER player_)
  Q_PROPERTY(tavlin::ScorePanelAnims* opponent MEMBER opponent_)
  Q_PROPERTY(QQmlComponent* bonusScorePrefab MEMBER bonusScorePrefab_)
  Q_PROPERTY(QQmlComponent* bonusStarPrefab MEMBER bonusStarPrefab_)

 public:
  /// The layer above the board in which tiles and bonuses fly.
  SceneObject* animContainer() const { return animContainer_; }

  void PlayPlayerStarAnim() { PlayStarAnim(*player_); }
  void PlayOpponentStarAnim() { PlayStarAnim(*opponent_); }
  /// A positive star score is stars that turn into points, a negative one stars that are lost.
  void PlayScoresAnim(int playerScore, int playerScoreDiff, int playerStarScore, int opponentScore,
                      int opponentScoreDiff, int opponentStarScore);

  /// The bonus starts from `from`, a world point.
  BonusScoreAnimation* PlayBonusAnim(const LetterBuilder* letter, QQmlComponent* prefab,
                                     SceneObject* dest, QPointF from);
  /// The point rises at `at`, a world point beside the letter; without one it is only heard.
  void PlayBonusScoreAnim(const LetterBuilder* letter, std::optional<QPointF> at);
  /// `heightPercent` is 0 in the top row, from which the star flies fastest, and 1 in the last.
  void PlayBonusStarAnim(const LetterBuilder* letter, double heightPercent, bool isPlayer);

 private:
  void PlayStarAnim(ScorePanelAnims& panel);

  SceneObject* animContainer_ = nullptr;
  ScorePanelAnims* player_ = nullptr;
  ScorePanelAnims* opponent_ = nullptr;
  QQmlComponent* bonusScorePrefab_ = nullptr;
  QQmlComponent* bonusStarPrefab_ = nullptr;
};

}  // namespace tavlin
