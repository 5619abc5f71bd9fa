#pragma once

#include "engine/ui/label.h"
#include "shell/sequencer/anim_behavior.h"

// The animations of a score panel. The code queues them, and their clips call back.
namespace tavlin {

/// The star counter.
class StarScoreAnim : public AnimBehavior {
  Q_OBJECT
  Q_PROPERTY(tavlin::Label* text MEMBER text_)

 public:
  void AddStar() { AddTrigger("Add1"); }
  Q_INVOKABLE void RemoveStar() { Count(-1); }
  Q_INVOKABLE void RemoveAllStars() { text_->SetText("0"); }
  void OnFinished() override;

 private:
  void Count(int stars);

  Label* text_ = nullptr;
};

/// The points that a move wins or costs, shown beside the score.
class ScoreDiffAnim : public AnimBehavior {
  Q_OBJECT
  Q_PROPERTY(tavlin::Label* diffText MEMBER diffText_)

 public:
  static constexpr auto positiveFormat = "+{0}";
  static constexpr auto negativeFormat = "-{0}";

  void SetDiff(int diff);
  void AddToDiff(int score);
  Q_INVOKABLE void ApplyDiff();

 private:
  Label* diffText_ = nullptr;
  int diff_ = 0;
};

/// The difference vanishing once it is counted.
class ScoreDiffEndAnim : public AnimBehavior {
  Q_OBJECT

 public:
  void DiffEnd() { AddTrigger("End"); }
};

/// The score taking its new value.
class ScoreAnim : public AnimBehavior {
  Q_OBJECT
  Q_PROPERTY(tavlin::Label* playerScore MEMBER playerScore_)

 public:
  void SetNewScore(int score);
  Q_INVOKABLE void UpdateScore();

 private:
  Label* playerScore_ = nullptr;
  int score_ = 0;
};

/// Stars flying one by one from the counter into the difference.
class StarToScoreAnim : public AnimBehavior {
  Q_OBJECT
  Q_PROPERTY(QQuickItem* starScoreOrigin MEMBER starScoreOrigin_)
  Q_PROPERTY(QQuickItem* starScoreTarget MEMBER starScoreTarget_)
  Q_PROPERTY(QQuickItem* starScore MEMBER starScore_)
  Q_PROPERTY(tavlin::ScoreDiffAnim* score MEMBER score_)
  Q_PROPERTY(double starScoreTranslationStep MEMBER starScoreTranslationStep_)

 public:
  /// So many stars turn into points; below 0 they are all lost instead.
  void SetStarToScore(int stars);
  Q_INVOKABLE void NextStarScore();

 protected:
  void LateUpdate() override;

 private:
  SceneObject* starScoreOrigin_ = nullptr;
  SceneObject* starScoreTarget_ = nullptr;
  SceneObject* starScore_ = nullptr;
  ScoreDiffAnim* score_ = nullptr;
  double starScoreTranslationStep_ = 0;
};

}  // namespace tavlin
