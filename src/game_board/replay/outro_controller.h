#pragma once

#include "game_board/scores/player_score_builder.h"

namespace tavlin {

/// Shows a replay's result on two score panels, with a cup beside the winner's.
class OutroController : public Component {
  Q_OBJECT
  Q_PROPERTY(tavlin::PlayerScoreBuilder* playerLeftController MEMBER playerLeftController_)
  Q_PROPERTY(tavlin::PlayerScoreBuilder* playerRightController MEMBER playerRightController_)
  Q_PROPERTY(QQuickItem* playerLeftCup MEMBER playerLeftCup_)
  Q_PROPERTY(QQuickItem* playerRightCup MEMBER playerRightCup_)

 public:
  /// The replay must have a step. A draw shows the right cup.
  void SetDataForPlayers(const dto::GameReplayResponseDto& replay);

 signals:
  /// For the template's animation to raise.
  void outroFinished();

 private:
  PlayerScoreBuilder* playerLeftController_ = nullptr;
  PlayerScoreBuilder* playerRightController_ = nullptr;
  SceneObject* playerLeftCup_ = nullptr;
  SceneObject* playerRightCup_ = nullptr;
};

}  // namespace tavlin
